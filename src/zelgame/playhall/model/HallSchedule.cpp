/*
 * Keeps the last known state of each activity and works out which one is the current one to
 * announce. apply() stores the received list, collects the announced and running activities in
 * order, and reports the first one if it differs from _current. The lookups for times and for the
 * next activity use the same records, and fill gaps from the activity table.
 */
#include "zelgame/playhall/model/HallSchedule.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace NoticeState = PlayHallDefine::ActivityNoticeState;

namespace {

/// Later than any start of day, so that every start qualifies.
constexpr int NO_START_YET = 24 * 60 + 1;

/// The tab under which an activity without a row is kept.
constexpr int NO_TAB = 0;

bool isAnnouncedOrRunning(int state) {
    return state == NoticeState::Ready || state == NoticeState::Start;
}

/// May the player be told of it: a time-bound activity at the player's level.
bool isNoticeable(const ActivityAllRow& row, int playerLevel) {
    return playerLevel >= row.join_level && !HallRows::isOpenAllDay(row);
}

int sortIdOf(int activityId) {
    const auto row = conf(table::activity_all).find(activityId);
    return row ? row->sort_id : 0;
}

}  // namespace

// Looks in the given tab, else in the tab of the row's type, and adds a NoStart record if none is
// found. So even a const lookup can make the list grow; the callers here finish with one reference
// before the next lookup.
HallActivityInfo& HallSchedule::stored(int activityId, std::optional<int> tab) const {
    const auto row = HallRows::row(activityId);
    auto& records = _byTab[tab.value_or(row ? row->type : NO_TAB)];
    const auto found = std::ranges::find(records, activityId, &HallActivityInfo::id);
    if (found != records.end()) return *found;
    return records.emplace_back(
        HallActivityInfo{.id = activityId, .state = NoticeState::NoStart, .total_progress = row ? row->progress : 0});
}

const HallActivityInfo& HallSchedule::record(int activityId, std::optional<int> tab) const {
    return stored(activityId, tab);
}

std::optional<HallActivityNotice> HallSchedule::apply(const std::vector<HallActivityInfo>& list, int playerLevel) {
    // Ids without a row are passed over. Activities that are not in the list keep the state they
    // had.
    for (const auto& element : list) {
        if (!HallRows::row(element.id)) continue;
        stored(element.id) = element;
    }
    collectCandidates(playerLevel);
    return chooseCurrent();
}

void HallSchedule::collectCandidates(int playerLevel) {
    _candidates.clear();
    for (const auto& [tab, records] : _byTab) {
        for (const auto& each : records) {
            const auto row = conf(table::activity_all).find(each.id);
            if (!row || !isNoticeable(*row, playerLevel) || !isAnnouncedOrRunning(each.state)) continue;
            _candidates.push_back({each.id, each.state});
        }
    }
    // The higher state value goes first, then the lower sort_id: of two in the same state with 3
    // and 7, the one with 3 leads. Full ties keep the order of the records.
    std::ranges::stable_sort(_candidates, [](const Candidate& a, const Candidate& b) {
        if (a.state != b.state) return a.state > b.state;
        return sortIdOf(a.id) < sortIdOf(b.id);
    });
}

std::optional<HallActivityNotice> HallSchedule::chooseCurrent() {
    const HallActivityNotice top =
        _candidates.empty() ? HallActivityNotice{} : HallActivityNotice{_candidates[0].id, _candidates[0].state};
    if (top.id == 0) {
        // The end is reported once, as id 0 with state End; after that _current.id is 0, and
        // further calls without candidates report nothing.
        if (_current.id == 0) return std::nullopt;
        _current = {.id = 0, .state = NoticeState::End};
        return _current;
    }
    if (top.id == _current.id && top.state == _current.state) return std::nullopt;
    _current = top;
    return _current;
}

std::optional<HallSchedule::Candidate> HallSchedule::second() const {
    if (_candidates.size() < 2) return std::nullopt;
    return _candidates[1];
}

bool HallSchedule::isToday(int activityId) const {
    return std::ranges::find(_today, activityId) != _today.end();
}

std::optional<int> HallSchedule::nextActivity(int playerLevel) const {
    std::optional<int> found;
    int earliest = NO_START_YET;
    for (const auto& row : conf(table::activity_all).rows()) {
        // A row that no list has mentioned gets a fresh NoStart record, so it counts as not
        // started.
        if (record(row.id).state != NoticeState::NoStart || !isNoticeable(row, playerLevel)) continue;
        const int start = parseDayWindow(row.open_time).start.minuteOfDay();
        // Only a strictly earlier start replaces the find: with starts at minutes 600, 540 and
        // 540, the second row wins.
        if (start >= earliest) continue;
        earliest = start;
        found = row.id;
    }
    return found;
}

std::int64_t HallSchedule::openTimestamp(int activityId) const {
    const auto& info = record(activityId);
    // A time stored in the record goes before the table's; 0 means that none was given.
    // endTimestamp() follows the same rule.
    if (info.start_time != 0) return info.start_time;
    const auto row = HallRows::row(activityId);
    return HallRows::onServerDay(row ? parseDayWindow(row->open_time).start : DayTime{});
}

std::int64_t HallSchedule::endTimestamp(int activityId) const {
    const auto& info = record(activityId);
    if (info.end_time != 0) return info.end_time;
    const auto row = HallRows::row(activityId);
    return HallRows::onServerDay(row ? parseDayWindow(row->open_time).end : DayTime{});
}

void HallSchedule::reset() {
    _byTab.clear();
    _candidates.clear();
    _current = {};
}
