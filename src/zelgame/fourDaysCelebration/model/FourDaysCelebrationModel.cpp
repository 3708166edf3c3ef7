/*
 * Holds the celebration's configuration and progress and answers what may be claimed and which
 * days carry a mark. The full configuration from the server is kept apart from the rows of the
 * current round and ring, which updateActivityData() groups by day. Progress is stored per kind,
 * so achievements of one kind share a record. Both regrouping and new progress sort the day lists
 * again, which changes the display order. States and red dots are not stored but worked out from
 * these data on each call.
 */
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/celebration.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/fourDaysCelebration/model/constData/FourDaysCelebrationDefine.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace {

/// Claimable rows lead, highest id first; rows in progress follow by rising id; claimed rows close the list.
constexpr std::int64_t CLAIMABLE_WEIGHT = -10000;
constexpr std::int64_t CLAIMED_WEIGHT = 1000;

// Gives a day without rows something lasting to refer to, since getActivityConfig() returns a
// reference.
const std::vector<FourDayAchieveCfg>& noRows() {
    static const std::vector<FourDayAchieveCfg> none;
    return none;
}

bool holdsId(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void FourDaysCelebrationModel::setConfig(const std::vector<FourDayAchieveCfg>& achievements,
                                         const std::vector<FourDayAwardCfg>& awards) {
    _fourDayAchieveListCfg.clear();
    // The `sort` value serves as the achievement's id; of two rows with the same one the later
    // stays.
    for (const auto& achievement : achievements) _fourDayAchieveListCfg[achievement.sort] = achievement;
    _fourDayAchieveAwardListCfg = awards;
    for (const auto& award : awards) {
        log_debug("four-day award: round {} ring {} day {} display {} item {} show {}", award.round, award.ring,
                  award.open_days, award.display_type, award.itemId, award.show);
    }
}

void FourDaysCelebrationModel::setProgress(const std::vector<AchievementRecord>& list) {
    for (const auto& record : list) _achievementDataList[record.type] = record;
    // A kind that has reached its need moves its rows to the front, and a claimed row moves to the
    // end.
    sortDays();
}

// Drops what belongs to the login: progress, boxes got and the noted claim. The configuration and
// the grouped rows stay.
void FourDaysCelebrationModel::clearData() {
    _achievementDataList.clear();
    _petAwardDataList.clear();
    setGainAwardTypeAndId(CelebrationDefine::ClaimKind::None, 0);
    // A claim whose reply never came would otherwise block claims after the next login.
    _claimLatch.release();
}

bool FourDaysCelebrationModel::checkActivityOpen() const {
    const auto function = getFuncOpenId();
    // A ring outside the known ones has no function id and counts as closed; the test comes first
    // because the id is dereferenced next.
    return function && FuncOpenController::get().isFuncOpen(*function) &&
           LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeRevelry);
}

std::optional<int> FourDaysCelebrationModel::getFuncOpenId(std::optional<int> ring) const {
    return FourDaysCelebrationDefine::byRing(FourDaysCelebrationDefine::FUNC_OPEN_ID, ring.value_or(_curRingIdx));
}

bool FourDaysCelebrationModel::updateActivityData() {
    const auto& cycle = LoopActivityController::get();
    // The cycle's values are taken before the open check, as checkActivityOpen() looks up the
    // function id by the current ring. They are therefore fresh even when false is returned, while
    // the grouped rows keep their last content.
    _activityEndTime = cycle.getEndTime();
    _curRoundIdx = cycle.getRoundNum();
    _curRingIdx = cycle.getLoopNum();
    _curDayIdx = cycle.getDayNum();
    if (!checkActivityOpen()) return false;
    _activityConfig.clear();
    _activityAwardConfig.clear();
    for (const auto& [sort, achievement] : _fourDayAchieveListCfg) {
        if (achievement.round != _curRoundIdx || achievement.ring != _curRingIdx) continue;
        FourDayAchieveCfg row = achievement;
        _activityConfig[row.open_days].push_back(std::move(row));
    }
    for (const auto& award : _fourDayAchieveAwardListCfg) {
        // One award per day: a later row for the same day replaces the earlier one.
        if (award.round == _curRoundIdx && award.ring == _curRingIdx) _activityAwardConfig[award.open_days] = award;
    }
    takePetExchangeItem();
    sortDays();
    return true;
}

void FourDaysCelebrationModel::takePetExchangeItem() {
    const auto pet = std::ranges::find(_fourDayAchieveAwardListCfg, CelebrationDefine::DISPLAY_PET_DAY,
                                       &FourDayAwardCfg::display_type);
    const int day = pet == _fourDayAchieveAwardListCfg.end() ? 0 : pet->open_days;
    // Without a box for that day the item found before is kept.
    if (const auto box = getPetAwardDataByDayIdx(day)) _petExchangeItemTid = box->cost_item_id;
}

void FourDaysCelebrationModel::sortDays() {
    // Claimable ids 3 and 5 get the keys -30000 and -50000, so 5 comes first; id 4 in progress
    // gets 4, and claimed id 2 gets 2000 and goes last. This needs positive ids, and ids in
    // progress below 1000 times the smallest claimed one.
    const auto key = [this](const FourDayAchieveCfg& row) -> std::int64_t {
        const auto record = _achievementDataList.find(row.type);
        if (record == _achievementDataList.end()) return row.sort;
        // Claimed is tested before the progress, because a claimed row usually still meets its
        // need and would count as claimable.
        if (holdsId(record->second.finish_index, row.sort)) return CLAIMED_WEIGHT * row.sort;
        if (record->second.cur_process >= row.need_value) return CLAIMABLE_WEIGHT * row.sort;
        return row.sort;
    };
    for (auto& [day, list] : _activityConfig) std::ranges::stable_sort(list, std::ranges::less{}, key);
}

const std::vector<FourDayAchieveCfg>& FourDaysCelebrationModel::getActivityConfig(int day) const {
    const auto found = _activityConfig.find(day);
    return found == _activityConfig.end() ? noRows() : found->second;
}

Ptr<const FourDayAwardCfg> FourDaysCelebrationModel::getActivityAwardConfig(int day) const {
    const auto found = _activityAwardConfig.find(day);
    return found == _activityAwardConfig.end() ? nullptr : &found->second;
}

// The pointer leads into a day's list and holds only until the next sort or regrouping.
Ptr<const FourDayAchieveCfg> FourDaysCelebrationModel::findAchievement(int id) const {
    for (const auto& [day, list] : _activityConfig) {
        const auto found = std::ranges::find(list, id, &FourDayAchieveCfg::sort);
        if (found != list.end()) return &*found;
    }
    return nullptr;
}

int FourDaysCelebrationModel::getAchievementState(int id) const {
    const auto row = findAchievement(id);
    if (!row) return AwardClaimState::CanNotGet;
    const auto record = _achievementDataList.find(row->type);
    // Progress may be complete before the row's day has come, so the day is checked as well as the
    // record.
    if (record == _achievementDataList.end() || row->open_days > _curDayIdx) return AwardClaimState::CanNotGet;
    if (holdsId(record->second.finish_index, id)) return AwardClaimState::AlreadyGot;
    return record->second.cur_process >= row->need_value ? AwardClaimState::CanGet : AwardClaimState::CanNotGet;
}

std::int64_t FourDaysCelebrationModel::getAchievementProgress(int type) const {
    const auto found = _achievementDataList.find(type);
    return found == _achievementDataList.end() ? 0 : found->second.cur_process;
}

bool FourDaysCelebrationModel::isPetHasGot(int boxKey) const {
    return holdsId(_petAwardDataList, boxKey);
}

Ptr<const JskhBoxRow> FourDaysCelebrationModel::getPetAwardDataByDayIdx(int day) const {
    for (const JskhBoxRow& row : ConfigManager::getFourDaysCelebrationBoxData()) {
        if (row.open_days == day && row.round == _curRoundIdx && row.ring == _curRingIdx) return &row;
    }
    return nullptr;
}

int FourDaysCelebrationModel::getPetAwardIdByDayIdx(int day) const {
    const auto row = getPetAwardDataByDayIdx(day);
    // The row's position in the table is the box key: the server's list of boxes got and the claim
    // request use the same number. 0 stands for no box.
    return row ? ConfigManager::getFourDaysCelebrationBoxData().positionOf(*row) : 0;
}

std::vector<RewardRecord> FourDaysCelebrationModel::getPetAwardDataById(int boxKey) const {
    const auto row = ConfigManager::getFourDaysCelebrationBoxData(boxKey);
    return row ? row->box_award : std::vector<RewardRecord>{};
}

FragmentCount FourDaysCelebrationModel::hasEnoughFragmentToExchangePet(int day) const {
    const auto row = getPetAwardDataByDayIdx(day);
    if (!row) return {};
    const std::int64_t held = BagController::getModel().getCntByItemTId(row->cost_item_id);
    // Holding exactly the needed number is enough: with 50 needed, 50 pass and 49 do not.
    return {.enough = row->num <= held, .count = held};
}

std::vector<RewardRecord> FourDaysCelebrationModel::getAchievementAwardData(int id) const {
    // Looks in the full configuration rather than the grouped rows, so a reply that arrives after
    // the round has changed still finds its awards.
    const auto found = _fourDayAchieveListCfg.find(id);
    return found == _fourDayAchieveListCfg.end() ? std::vector<RewardRecord>{} : found->second.award;
}

std::vector<RewardRecord> FourDaysCelebrationModel::getGainAwardData(CelebrationDefine::ClaimKind kind, int id) const {
    switch (kind) {
        case CelebrationDefine::ClaimKind::Achievement: return getAchievementAwardData(id);
        case CelebrationDefine::ClaimKind::Box: return getPetAwardDataById(id);
        default: return {};
    }
}

bool FourDaysCelebrationModel::getAchievementRedDotStateByDayIdx(int day) const {
    return std::ranges::any_of(getActivityConfig(day), [this](const FourDayAchieveCfg& row) {
        return getAchievementState(row.sort) == AwardClaimState::CanGet;
    });
}

bool FourDaysCelebrationModel::getRedDotStateByDayIdx(int day) const {
    const auto award = getActivityAwardConfig(day);
    // Days that have not come carry no mark, even when their achievements are already complete.
    if (!award || day > _curDayIdx) return false;
    if (getAchievementRedDotStateByDayIdx(day)) return true;
    // A pet day is also marked when its box is still to be had and the bag holds enough of the
    // cost item.
    return award->display_type == CelebrationDefine::DISPLAY_PET_DAY && !isPetHasGot(getPetAwardIdByDayIdx(day)) &&
           hasEnoughFragmentToExchangePet(day).enough;
}

bool FourDaysCelebrationModel::getRedDotStateDuringActivityDay() const {
    for (int day = 1; day <= _curDayIdx; ++day) {
        if (getRedDotStateByDayIdx(day)) return true;
    }
    return false;
}

int FourDaysCelebrationModel::getHasRedDotDayIdx() const {
    for (int day = 1; day <= _curDayIdx; ++day) {
        if (getRedDotStateByDayIdx(day)) return day;
    }
    return _curDayIdx;
}

bool FourDaysCelebrationModel::isMissionItemListNeedRefresh(int day, const std::vector<int>& kinds) const {
    return std::ranges::any_of(getActivityConfig(day), [&kinds](const FourDayAchieveCfg& row) {
        return std::ranges::find(kinds, row.type) != kinds.end();
    });
}
