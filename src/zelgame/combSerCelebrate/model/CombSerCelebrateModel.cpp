/*
 * Supplies the shared celebration rules with the merge tables and works out the celebration's
 * days. rows and boxes load on demand through initCfg, which filters the tables by the merge count
 * and caches the result until setMergeCount makes it stale. The end is fixed by the merge day; the
 * time left, the open day and whether the celebration runs follow from it and the server time.
 */
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/celebration.h"
#include "zelgame/global/GameData.h"

namespace {

/// From the midnight that begins the merge day to the celebration's end.
constexpr std::int64_t CELEBRATION_SECONDS = 6 * Time::DAY;

}  // namespace

void CombSerCelebrateModel::setMergeCount(int count) {
    _mergeCount = count;
    _loaded = false;
}

void CombSerCelebrateModel::clearData() {
    clearProgress();
    setMergeCount(FIRST_MERGE);
}

std::int64_t CombSerCelebrateModel::getEndTime() const {
    // A merge at 15:00 counts from the midnight before, so the merge day itself is the first of
    // the six.
    return Time::getZeroTime(GameData::get().getMergeTime()) + CELEBRATION_SECONDS;
}

Time::Duration CombSerCelebrateModel::getCeleLeftDay() const {
    const std::int64_t left = getEndTime() - GameData::get().getServerTime();
    // With 100000 seconds left this gives 1 day, 3 hours, 46 minutes and 40 seconds; one second
    // past the end gives -1 days and 23:59:59.
    return {.days = floorDiv(left, std::int64_t{Time::DAY}),
            .hours = static_cast<int>(floorMod(left, std::int64_t{Time::DAY}) / Time::HOUR),
            .minutes = static_cast<int>(floorMod(left, std::int64_t{Time::HOUR}) / Time::MINUTE),
            .seconds = static_cast<double>(floorMod(left, std::int64_t{Time::MINUTE}))};
}

int CombSerCelebrateModel::getCelebrateOpenDay() const {
    const int days = getActiviDay();
    // std::clamp below needs an upper bound that isn't under its lower bound of 1.
    if (days < 1) return 1;
    // Of 6 days, 5 whole days left make day 1 and 0 left make day 6; just past the end, -1 would
    // make 7 and is held to 6.
    return static_cast<int>(std::clamp<std::int64_t>(days - getCeleLeftDay().days, 1, days));
}

bool CombSerCelebrateModel::isCombSerCelOpen() const {
    return GameData::get().getMergeTime() != 0 && getEndTime() > GameData::get().getServerTime();
}

std::string CombSerCelebrateModel::getAwardNameUrl(int day) const {
    const auto head = getDayHeadRow(day);
    return head ? head->coreItemDesc : std::string{};
}

int CombSerCelebrateModel::getShowDayItemId(int day) const {
    const auto head = getDayHeadRow(day);
    return head ? head->coreItemId : 0;
}

const CelebrationRules::RowsByDay& CombSerCelebrateModel::rows() const {
    initCfg();
    return _rows;
}

const std::vector<CelebrationBox>& CombSerCelebrateModel::boxes() const {
    initCfg();
    return _boxes;
}

void CombSerCelebrateModel::initCfg() const {
    if (_loaded) return;
    _loaded = true;
    _rows.clear();
    _boxes.clear();
    for (const MergeQtsdAchieveRow& row : ConfigManager::getMergeServerCelebrateByIndex()) {
        if (row.merge_times == _mergeCount) _rows[row.open_days].push_back(celebrationRowOf(row));
    }
    const auto& boxTable = ConfigManager::getMergeBoxData();
    for (const MergeQtsdBoxRow& box : boxTable) {
        if (box.merge_times != _mergeCount) continue;
        // The id is the position in the whole table, so the skipped boxes of other merges don't
        // shift it.
        _boxes.push_back({.id = boxTable.positionOf(box),
                          .openDays = box.open_days,
                          .costItemId = box.cost_item_id,
                          .num = box.num,
                          .boxAward = box.box_award});
    }
}
