/*
 * Keeps the player's soul refining as the last packet gave it and answers from that state and the
 * soul table. initSoulData is the only place here that fills the state, and it reports the change
 * once everything is stored. The static lookups depend on the table alone and read the row
 * unchecked, so the index must have one. The red dot joins both with the bag and the tower
 * progress, and updates the HUD notice as it goes.
 */
#include "zelgame/character/model/SoulState.h"

#include <algorithm>
#include <optional>

#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "schema/soul_data.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"

namespace {

// The HUD notice asks for the material of this many refinings, while the red dot is content with
// one.
constexpr int REFININGS_FOR_A_NOTICE = 3;

std::int64_t lastSoulValue(const std::vector<AttrEntry>& totals, int attribute) {
    // Searches from the back, so the last entry of a type wins: with 10 and then 25 for the same
    // attribute the result is 25.
    const auto found =
        std::find_if(totals.rbegin(), totals.rend(), [&](const AttrEntry& entry) { return entry.type == attribute; });
    return found == totals.rend() ? 0 : found->value;
}

std::vector<SoulAttrGain> soulGains(const std::vector<SoulGain>& player, const std::vector<SoulGain>& pets,
                                    std::optional<int> star) {
    std::vector<SoulAttrGain> gains;
    const auto add = [&](const std::vector<SoulGain>& list, int aim) {
        for (const SoulGain& gain : list) {
            // Without a star every gain is taken, as for a breach; with one, only the gains of
            // that star.
            if (!star || gain.sp_num == *star) gains.push_back({aim, gain.type, gain.base});
        }
    };
    add(player, SoulAttrGain::PLAYER);
    add(pets, SoulAttrGain::PETS);
    // Sorting by attribute first puts the player's and the pets' gain of the same attribute side
    // by side.
    std::ranges::sort(gains, {}, [](const SoulAttrGain& gain) { return std::pair(gain.attrType, gain.aim); });
    return gains;
}

void showSoulNotice(bool show) {
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::SoulRefine, .show = show});
}

}  // namespace

void SoulState::initSoulData(const SC_SOUL_DATA& packet) {
    // The end of the table is shown as the step before it with all stars lit. If the end is 50,
    // step 50 is kept as index 49 with full stars, whatever the packet's stars say; the flag tells
    // it from a real step 49 whose stars are all lit.
    _isMaxSoulIndex = packet.step == getSoulMaxStepIndex();
    _curSoulIndex = _isMaxSoulIndex ? packet.step - 1 : packet.step;
    _curSoulStarNum = _isMaxSoulIndex ? CharacterDefine::SoulMaxStarNum
                                      : std::clamp(packet.stars, 0, CharacterDefine::SoulMaxStarNum);
    _fightPower = packet.fight;
    _attributeList = packet.player_attrs;
    _petAttributeList = packet.pet_attrs;
    // Sent last, so that a listener that asks for values gets the new ones. It carries the
    // adjusted index and stars, not those of the packet.
    fireGlobalEvent(Event::UpdateSoulRefine{_curSoulIndex, _curSoulStarNum});
}

std::int64_t SoulState::getValueByAttrType(int attribute) const {
    return lastSoulValue(_attributeList, attribute);
}

std::int64_t SoulState::getValueByPetAttrType(int attribute) const {
    return lastSoulValue(_petAttributeList, attribute);
}

int SoulState::getSoulType(int index) {
    return confById(table::soul_data, index)->type;
}

int SoulState::getSoulLevel(int index) {
    return confById(table::soul_data, index)->lv;
}

int SoulState::getSoulMaterialNum(int index) {
    return confById(table::soul_data, index)->material_num;
}

int SoulState::getSoulMaterialTid(int index) {
    return confById(table::soul_data, index)->material_tid.at(0);
}

int SoulState::getSoulBreachLimit(int index) {
    return confById(table::soul_data, index)->breach_limit;
}

std::vector<SoulAttrGain> SoulState::getSoulAttribute(int index, int star) {
    const auto row = confById(table::soul_data, index);
    return soulGains(row->human_upgrade, row->pet_upgrade, star);
}

std::vector<SoulAttrGain> SoulState::getSoulBreachAttribute(int index) {
    const auto row = confById(table::soul_data, index);
    return soulGains(row->human_breach, row->pet_breach, std::nullopt);
}

int SoulState::getSoulMaxStepIndex() {
    int end = 0;
    // The end is the highest step that a row leads to, not the highest row id; an empty table
    // gives 0.
    for (const SoulDataRow& row : conf(table::soul_data)) end = std::max(end, row.next_lv_id);
    return end;
}

bool SoulState::isSoulShowRedDot() const {
    const bool hasAllStars = _curSoulStarNum == CharacterDefine::SoulMaxStarNum;
    // The tower limit matters only for completing a step. While stars are missing, refining goes
    // on whatever floor was passed.
    const bool isBlocked =
        hasAllStars && DupPressureController::get().getPassDupIndex() < getSoulBreachLimit(_curSoulIndex);
    if (_isMaxSoulIndex || isBlocked) {
        showSoulNotice(false);
        return false;
    }
    const std::int64_t needed = getSoulMaterialNum(_curSoulIndex);
    const std::int64_t held = BagModel::get().getCntByItemTId(getSoulMaterialTid(_curSoulIndex));
    if (FuncOpenController::get().isFuncOpen(FuncId::SoulRefine)) {
        // With all stars lit no material is asked for. Otherwise, if one refining needs 10,
        // holding 15 gives a red dot but no notice, and the notice comes at 30.
        showSoulNotice(hasAllStars || held >= REFININGS_FOR_A_NOTICE * needed);
    }
    return hasAllStars || held >= needed;
}
