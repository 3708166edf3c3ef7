/*
 * Tells which worn slots could gain from a better piece in the bag or from strengthening. Nothing
 * is stored: each answer is read afresh from the bag, the player's level and copper, and the
 * tables. canStrengthen holds the strengthening rule for both purposes, and weakestSlotThat
 * applies such a test to all slots. The two tests over all slots also send HUD notices, so calling
 * them has an effect beyond the answer.
 */
#include "zelgame/character/model/EquipAdvice.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/player_artifact_data.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"

namespace {

constexpr int HIGHEST_STRENGTH = 15;
constexpr int STRENGTH_NOTICE_TYPE = 1;

// Chooses which amount of material canStrengthen asks for; the copper, the blessing and the
// highest level count the same for both.
enum class MaterialFor { RedDot, Attempt };

bool hasStrengthToGain(int slot) {
    return BagModel::get().getPlayerEquipOnBodyByPos(slot) &&
           BagModel::get().getStrengLevelByPos(slot) < HIGHEST_STRENGTH;
}

bool canStrengthen(int slot, MaterialFor purpose) {
    if (!hasStrengthToGain(slot)) return false;
    const BagModel& bag = BagModel::get();
    // Whole groups of SUIT_LEVELS_A_WEAPON levels share a row: level 0 gives row 2, and so does
    // every level before the first full group.
    const int level = bag.getStrengLevelByPos(slot);
    // The first row is the weapon that a player starts with; a blessing counts towards the next one.
    const auto nextWeapon = conf(table::player_artifact_data).find(level / BagModel::SUIT_LEVELS_A_WEAPON + 2);
    // Enough blessing settles it alone, without a look at material or copper.
    if (nextWeapon && nextWeapon->max_bless <= bag.getBlessingByPos(slot)) return true;

    const auto next = findNth(confById(table::player_equipstr_data, slot)->lvs, level + 1);
    if (!next) return false;
    // Despite its name, is_red_point is an amount. If it is 10 and the attempt costs 3, then 5
    // pieces in the bag allow an attempt but light no red dot.
    const int needed = purpose == MaterialFor::RedDot ? next->is_red_point : next->costitem.at(1);
    return bag.getCntByItemTId(next->costitem.at(0)) >= needed && next->costcopper <= MainPlayData::get().copper;
}

template <class Test>
std::optional<int> weakestSlotThat(Test qualifies) {
    const BagModel& bag = BagModel::get();
    std::optional<int> weakest;
    for (int slot = 1; slot <= CharacterDefine::EQUIP_SLOTS; ++slot) {
        // The strict comparison keeps the earlier slot among equals: levels 3, 2, 2 give slot 2.
        if (qualifies(slot) && (!weakest || bag.getStrengLevelByPos(slot) < bag.getStrengLevelByPos(*weakest)))
            weakest = slot;
    }
    return weakest;
}

}  // namespace

bool EquipAdvice::isBatterEquipInType(int slot) const {
    const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(slot);
    return std::ranges::any_of(BagModel::get().getPlayerEquipInDepotByType(slot), [&](const Item& piece) {
        // An empty slot takes any piece that the player's level allows; a worn one is beaten only
        // by a higher power, not by an equal one.
        return piece->getMinlv() <= MainPlayData::get().level && (!worn || piece->getFight() > worn->getFight());
    });
}

bool EquipAdvice::isBatterEquip() const {
    for (int slot = 1; slot <= CharacterDefine::EQUIP_SLOTS; ++slot) {
        if (isBatterEquipInType(slot)) return true;
    }
    // Reached only when no slot has a better piece, so this call switches the notice off and never
    // on.
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Role_Attr, .show = false});
    return false;
}

bool EquipAdvice::ifEquipCanBeStrongInPos(int slot) const {
    return canStrengthen(slot, MaterialFor::RedDot);
}

bool EquipAdvice::isAnyEquipPosCanBeStrong() const {
    constexpr int FUNCTION = FuncId::Forge_Strength;
    const bool isAny = getCanbeStrongPos().has_value();
    // The notice waits until strengthening is open to the player, but the result is returned
    // either way.
    if (FuncOpenController::get().isFuncOpen(FUNCTION)) {
        fireGlobalEvent(
            Event::MODULE_OPRATE_NOTIFICATION{.funId = FUNCTION, .show = isAny, .type = STRENGTH_NOTICE_TYPE});
    }
    return isAny;
}

bool EquipAdvice::ifEnoughToStrongInPos(int slot) const {
    return canStrengthen(slot, MaterialFor::Attempt);
}

std::optional<int> EquipAdvice::getCanbeStrongPos() const {
    return weakestSlotThat([this](int slot) { return ifEquipCanBeStrongInPos(slot); });
}

std::optional<int> EquipAdvice::getStrengEnoughPos() const {
    return weakestSlotThat([this](int slot) { return ifEnoughToStrongInPos(slot); });
}

int EquipAdvice::getMinStrLvPos() const {
    return weakestSlotThat(hasStrengthToGain).value_or(CharacterDefine::EquipmentSlot::weapon);
}
