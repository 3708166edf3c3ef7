/*
 * Holds the last cycle and the state of each kind, both replaced whole by each update, and works
 * out the day of the cycle from them.
 */
#include "zelgame/loopactivity/model/LoopActivityModel.h"

#include <algorithm>

#include "core/utils/Time.h"

void LoopActivityModel::updateLoopActivityInfo(int round, int loop, std::int64_t startTime, std::int64_t endTime) {
    _loopActivityInfo = {.round = round, .loop = loop, .startTime = startTime, .endTime = endTime};
}

// The list replaces the old one: a kind it leaves out falls back to state 0, and of two entries
// for one kind the later wins.
void LoopActivityModel::updateActivityStates(const std::vector<LoopActivityStateInfo>& list) {
    _curActivityInfos.clear();
    for (const auto& each : list) _curActivityInfos[each.type] = each;
}

int LoopActivityModel::getState(int type) const {
    const auto found = _curActivityInfos.find(type);
    return found == _curActivityInfos.end() ? 0 : found->second.state;
}

std::int64_t LoopActivityModel::getCalcTime(int type) const {
    const auto found = _curActivityInfos.find(type);
    return found == _curActivityInfos.end() ? 0 : found->second.calc_time;
}

// Counts from the midnight before the start and rounds up. A start at 10:00 asked about at 09:00
// the next day is 33 hours past that midnight, which gives day 2. A start time of 0 means no
// cycle.
int LoopActivityModel::getDayNum(std::int64_t now) const {
    const std::int64_t start = _loopActivityInfo.startTime;
    if (start == 0 || now < start) return 0;
    const std::int64_t sinceFirstMidnight = now - Time::getZeroTime(start);
    // A cycle that begins at midnight is on its first day from its first second.
    const std::int64_t day = (sinceFirstMidnight + Time::DAY - 1) / Time::DAY;
    return static_cast<int>(std::max<std::int64_t>(day, 1));
}
