/*
 * Carries the star pulse between the server and the pet model, and works out from the model, the
 * config rows and the bag which star can be unlocked or raised. Packets are written into the
 * model; a star's change also frees its latch and asks for the total attributes again. The helpers
 * keep no state and read the model at each call, so a check answers for what the model and the bag
 * hold at that moment. The upgrade red dot and the star the window opens at both rest on
 * canRaiseStar.
 */
#include "zelgame/pet/topics/PetStarControl.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "protocol/StarPulseProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetViews.h"

namespace {

const PetStarVo& starPulse() {
    return PetTools::model().getPetStarVo();
}

// A star the model does not know counts as level 0, the same as one still locked.
int levelOfStar(int starId) {
    const auto star = starPulse().getStarInfoById(starId);
    return star ? star->value : 0;
}

int starLevelMaterial() {
    const auto first = findNth(starPulse().getCostItem(), 1);
    return first ? first->itemTid : 0;
}

// The cost is read from the row of the star's present level, and the limit is exclusive: with a
// star_limit of 30, level 29 can rise and level 30 cannot. A locked star fails on level > 0,
// before its lock row is looked up.
bool canRaiseStar(int starId) {
    const int level = levelOfStar(starId);
    const auto row = starPulse().getStarCfg(starId, level);
    return row && level > 0 && level < starPulse().getStarLockCfg(starId)->star_limit &&
           row->up_material_num <= BagModel::get().getCntByItemTId(starLevelMaterial());
}

// Star 1 has no star before it to wait for. Star 3 with an unlock_lv of 5 needs star 2 at level 5
// or more, besides the material in the bag.
bool canUnlockStar(int starId) {
    const auto row = starPulse().getStarLockCfg(starId);
    if (!row || levelOfStar(starId) != 0 || (starId > 1 && levelOfStar(starId - 1) < row->unlock_lv)) return false;
    return BagModel::get().getCntByItemTId(row->unlock_material_tid) >= row->unlock_material_num;
}

// Star ids run from 1 to the count, so the result is the lowest star that passes.
std::optional<int> findStar(bool (*passes)(int starId)) {
    for (int starId = 1; starId <= starPulse().getStarCount(); ++starId) {
        if (passes(starId)) return starId;
    }
    return std::nullopt;
}

/// The entries that are new, or larger than the one in their place before, with what they have grown by.
template <class Entry>
std::vector<Entry> growthOf(const std::vector<Entry>& now, const std::vector<Entry>& before,
                            std::int64_t Entry::* value) {
    // Entries are paired by their place, not by their type, so both rows must list them in the
    // same order. With 50, 30, 10 now and 40, 30 before, the result is 10 and 10: the unchanged
    // second entry drops out, the new third stays whole.
    std::vector<Entry> grown;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // A copy, so that the subtraction does not touch the config row.
        Entry entry = now[i];
        if (i < before.size()) entry.*value -= before[i].*value;
        if (i >= before.size() || entry.*value > 0) grown.push_back(entry);
    }
    return grown;
}

}  // namespace

void PetStarControl::onSCStarPulseData(const SC_STAR_PULSE_DATA& packet) {
    PetTools::model().updatePetStarInfo(packet.stars);
}

void PetStarControl::onSCUpdateStarPulseData(const SC_UPDATE_STAR_PULSE_DATA& packet) {
    // The latches are freed first, so the stars can be acted on again by the time the model tells
    // of their new levels.
    for (const StarPulseEntry& star : packet.stars) _starRises.release(star.key);
    PetTools::model().updatePetStarInfo(packet.stars);
    requsetTotalAttr();
}

void PetStarControl::requsetUnlockStarPulse(int starId) {
    // Unlocking and raising take the same latch by star id, so neither can be sent while the other
    // awaits its answer.
    if (!_starRises.take(starId)) return;
    sendNetMsg(CS_UNLOCK_STAR_PULSE{starId});
}

void PetStarControl::requsetUpStarPulseLv(int starId, bool autoBuy) {
    // A second tap before the answer would pay for the next level, whose cost the window has not shown yet.
    if (!_starRises.take(starId)) return;
    sendNetMsg(CS_UP_STAR_PULSE_LV{starId, autoBuy ? 1 : 0});
}

void PetStarControl::requsetPreviewStarPulseFight(int starId) {
    sendNetMsg(CS_PREVIEW_STAR_PULSE_FIGHT{starId});
}

void PetStarControl::onSCPreviewStarPulseFight(const SC_PREVIEW_STAR_PULSE_FIGHT& packet) {
    PetTools::model().updateFightPreview(packet.star_id, packet.fight, packet.next_fight);
}

void PetStarControl::requsetTotalAttr() {
    sendNetMsg(CS_SHOW_STAR_PULSE_ATTR{});
}

void PetStarControl::onSCShowStarPulseAttr(const SC_SHOW_STAR_PULSE_ATTR& packet) {
    PetTools::model().updateStarTotalAttr(packet.fight, packet.attrs);
}

bool PetStarControl::checkStarUpgrade() const {
    return findStar(canRaiseStar).has_value();
}

bool PetStarControl::checkStarUnLock() const {
    return findStar(canUnlockStar).has_value();
}

// Without a change both sides are worked out; with one, a side whose materials were not touched is
// skipped and counts as false in the result. A change of unlocking materials alone can thus return
// false while a star could be raised.
bool PetStarControl::checkPetStarRedDoc(Ptr<const BagRefreshInfo> change) const {
    if (!PetTools::isOpen(FuncId::PetStar)) return false;
    const auto isForLevels = [](const ItemDataRow& item) { return item.id == starLevelMaterial(); };
    // The level material is left out here even if the cost table lists it, so its change does not
    // set off the unlock check.
    const auto isForUnlocking = [&](const ItemDataRow& item) {
        return !isForLevels(item) && starPulse().getCostCfg().contains(item.id);
    };
    bool canUpgrade = false;
    bool canUnlock = false;
    if (!change || PetTools::countChanged(*change, isForLevels) > 0) {
        canUpgrade = checkStarUpgrade();
        // The event goes out only for a bag change, while the notice below goes out in both cases.
        if (change) fireGlobalEvent(Event::PetStarUpgradeRedDoc{canUpgrade});
        PetTools::notify(PetConst::PetStarUpgradeId, canUpgrade);
    }
    if (!change || PetTools::countChanged(*change, isForUnlocking) > 0) {
        canUnlock = checkStarUnLock();
        if (change) fireGlobalEvent(Event::PetStarUnlockRedDoc{canUnlock});
        PetTools::notify(FuncId::PetStar, canUnlock);
    }
    return canUpgrade || canUnlock;
}

void PetStarControl::openPetStarDev() {
    if (!PetTools::isOpen(FuncId::PetStar, true)) return;
    // Star 1 at level 0 means that the star pulse has not been started, so the pet window's own
    // tab is shown instead of the star window.
    if (levelOfStar(1) == 0) {
        PetTools::controller().openSubView(PetConst::ViewTab::PetStar);
    } else {
        openPetWindow("PetStarDevView", {findStar(canRaiseStar).value_or(1)});
    }
}

LevelUpGains PetStarControl::getPlayLvupEffectData(const StarPulseEntry& entry) const {
    LevelUpGains gains{.level = std::to_string(entry.value)};
    const auto now = starPulse().getStarCfg(entry.key, entry.value);
    if (!now) return gains;
    // A level without a row below it is compared with an empty row, so its whole bonus counts as
    // gained.
    const auto below = starPulse().getStarCfg(entry.key, entry.value - 1);
    const StarPulseLevelRow before = below ? *below : StarPulseLevelRow();
    gains.attrs = growthOf(now->common_attr, before.common_attr, &AttrEntry::value);
    for (const auto& fit : growthOf(now->combi_attr, before.combi_attr, &StarPulseFitAttr::attr_value))
        gains.fits.push_back({fit.combi_pos, fit.attr_type, fit.attr_value});
    return gains;
}

void PetStarControl::playLvupEffect(const LevelUpGains& gains, std::string_view viewName, int mainEffectId) {
    if (game().ui().isOpened(viewName)) _levelUpEffect.play(gains, mainEffectId);
}
