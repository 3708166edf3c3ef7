/*
 * Reads the state of one equipment slot into a StrengthSlot and decides whether a strengthen
 * request may go out. StrengthSlot::of takes the level and blessing from the bag and finds the
 * configuration rows that belong to them; the other methods derive costs, blessing and target from
 * that snapshot. StrengthRequest::check builds a fresh slot and returns the first obstacle as a
 * Verdict, which messageOf turns into a text id. A slot does not follow later changes of level or
 * blessing, so it has to be built again after them.
 */
#include "zelgame/forging/model/topics/StrengthRules.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/player_artifact_data.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/shop/model/MakeUpPurchase.h"

namespace {

using StrengthRequest::Verdict;

// What the shop answers to a make-up of the missing stones, as the server reckons it.
Verdict verdictOfMakeUp(int material, std::int64_t missing) {
    using Outcome = MakeUpPurchase::Outcome;
    switch (MakeUpPurchase::of(material, missing).outcome) {
        case Outcome::Paid: return Verdict::Send;
        case Outcome::SoldOut: return Verdict::SoldOut;
        case Outcome::GoldShort: return Verdict::GoldShort;
        case Outcome::Unlisted:
        case Outcome::NotSold: break;
    }
    // Reached for both Unlisted and NotSold, which the player is told in the same way.
    return Verdict::NotSold;
}

}  // namespace

StrengthSlot StrengthSlot::of(int position) {
    const BagModel& bag = BagModel::get();
    StrengthSlot slot{
        .position = position, .level = bag.getStrengLevelByPos(position), .blessing = bag.getBlessingByPos(position)};
    if (const auto row = conf(table::player_equipstr_data).find(position)) {
        slot.next = findNth(row->lvs, slot.level + 1);
        slot.current = findNth(row->lvs, slot.level);
    }
    // Levels 0 to 2 look up row 2, levels 3 to 5 row 3, and level 15 row 7.
    slot.suitRow = conf(table::player_artifact_data).find(floorDiv(slot.level, BAND) + 2);
    return slot;
}

bool StrengthSlot::isWorn() const {
    return BagModel::get().getPlayerEquipOnBodyByPos(position) != nullptr;
}

bool StrengthSlot::isBlessFull() const {
    return suitRow && blessing >= suitRow->max_bless;
}

// A blessing of 30 out of 120 gives 25. The test for a max_bless of 0 or less comes before the
// division, and agrees with isBlessFull in showing such a row as full.
double StrengthSlot::blessPercent() const {
    if (!suitRow) return 0;
    return suitRow->max_bless <= 0 ? 100 : std::min(100.0, blessing * 100.0 / suitRow->max_bless);
}

// costitem holds the template first and the count second; 0 stands for no material.
int StrengthSlot::materialTid() const {
    return next && !next->costitem.empty() ? next->costitem.at(0) : 0;
}

std::int64_t StrengthSlot::materialCount() const {
    return next && next->costitem.size() > 1 ? next->costitem.at(1) : 0;
}

std::int64_t StrengthSlot::materialHeld() const {
    return BagModel::get().getCntByItemTId(materialTid());
}

std::int64_t StrengthSlot::copperCost() const {
    return next ? next->costcopper : 0;
}

// Without a suit row the target is three levels on. The result lies at least one level ahead until
// the cap applies: level 14 without a row gives 17, cut to 15.
int StrengthSlot::oneKeyTarget() const {
    const int bandEnd = suitRow ? suitRow->strlevel : level + BAND;
    return std::min(std::max(bandEnd, level + 1), MAX_LEVEL);
}

namespace StrengthRequest {

// The order decides which message wins: with both copper and stones short, the player hears about
// the copper. The costs are those of the next single level.
Verdict check(int position, bool autoBuy) {
    const BagModel& bag = BagModel::get();
    if (bag.getPlayerEquipCountOnBody() == 0) return Verdict::NothingWorn;
    const StrengthSlot slot = StrengthSlot::of(position);
    // The second test also covers a position without level rows.
    if (slot.isMax() || !slot.next) return Verdict::AtTop;
    if (slot.copperCost() > MainPlayData::get().getCopper()) return Verdict::CopperShort;
    // A need of 5 with 3 held leaves 2 to buy; a level without a material cost needs 0.
    const std::int64_t missing = slot.materialCount() - slot.materialHeld();
    if (missing <= 0) return Verdict::Send;
    if (autoBuy) return verdictOfMakeUp(slot.materialTid(), missing);
    return slot.materialTid() == ForgingConst::ComposeMaterial::EquipSpecialMaterial ? Verdict::SpecialMaterialShort
                                                                                     : Verdict::MaterialShort;
}

int messageOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::NothingWorn: return text::StrengthNothingWorn;
        case Verdict::AtTop: return text::StrengthAtTop;
        case Verdict::CopperShort: return text::StrengthCopperShort;
        case Verdict::GoldShort: return text::GoldShortForPurchase;
        case Verdict::SoldOut: return text::NoPurchasesLeft;
        case Verdict::NotSold:
        case Verdict::SpecialMaterialShort: return text::NotEnoughMaterial;
        case Verdict::MaterialShort: return text::StrengthMaterialShort;
        case Verdict::Send: break;
    }
    // 0 means that there is nothing to tell.
    return 0;
}

}  // namespace StrengthRequest
