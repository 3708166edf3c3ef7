/*
 * Derives each activity's state from the table's opening hours and weekdays and the server's
 * current whole second, instead of storing it. Each update compares a signature of the states with
 * the last one and sends fresh records to the players when it differs, so a clock jump or an early
 * end needs no message of its own. Records combine that state with a player's progress, taken from
 * the counts kept here or from the arena and the escorts. The day signal empties the counts kept
 * here, and the same hours tell the server clock when the hall next changes.
 */
#include "devserver/topics/schedule/Hall.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "core/utils/DayWindow.h"
#include "core/utils/Time.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/petFight/PetArena.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/task/Tasks.h"
#include "platform/base/Log.h"
#include "protocol/PlayerProtocol.h"
#include "schema/activity_all.h"
#include "texts/common.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/task/model/TaskDefine.h"

namespace dev {
namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

/// These leave their times to the client's table, as a live server may.
constexpr std::array TABLE_TIMED{Id::Exam, Id::WorldBoss3};
/// The escort's two daily periods, each of which doubles its awards while it runs.
constexpr std::array DOUBLING_ESCORTS{Id::Convoy1, Id::Convoy2};
// Weekdays are numbered from Monday as 1 to Sunday as 7 when they are looked up in a row's
// `week_list`.
constexpr int SUNDAY = 7;
constexpr std::int64_t DAYS_A_WEEK = 7;
/// The daily activities that count the tasks of a kind handed in today.
constexpr std::array<std::pair<int, int>, 3> COUNTED_TASKS{{{TaskDefine::TYPE::Daily, Id::MeiRiRenWu},
                                                            {TaskDefine::TYPE::Team, Id::LingShouZhiLuan},
                                                            {TaskDefine::TYPE::Bounty, Id::XuanShangRenWu}}};

bool isTableTimed(int activityId) {
    return std::ranges::find(TABLE_TIMED, activityId) != TABLE_TIMED.end();
}

// Shifts the date's numbering, where Sunday is 1, to that of `week_list`: Monday goes from 2 to 1,
// Saturday from 7 to 6, and Sunday wraps from 1 to 7.
int weekdayOf(std::int64_t time) {
    const int wday = Time::toDate(time).wday;  // 1 is Sunday
    return wday == 1 ? SUNDAY : wday - 1;
}

std::int64_t atTimeOfDay(std::int64_t now, DayTime time) {
    return Time::getZeroTime(now) + time.secondOfDay();
}

// Such a row holds a marker in place of hours, so this is tested before `open_time` is parsed as a
// window.
bool isOpenAllDay(const ActivityAllRow& row) {
    return row.open_time == PlayHallDefine::OpenAllDayStr;
}

}  // namespace

Hall::Hall(Server& server) : Topic(server) {
    server.on(this, &Hall::onAsk);
    server.topic<Days>().newDay.connect({this, &Hall::onNewDay});
    server.topic<Tasks>().handedIn.connect({this, &Hall::onHandedIn});
    // Lets the clock's jump to the next change stop at the hall's changes as well.
    server.topic<ServerClock>().addSchedule([this](std::int64_t after) { return nextChange(after); });
    addGmCommands();
}

void Hall::addGmCommands() {
    _server.topic<Gm>().add("时间", "列出活动大厅的状态", "hallstates", [this](Session& session, const Gm::Arguments&) {
        for (const auto& row : conf(table::activity_all).rows()) {
            log_info("hall {} {} state {}", row.id, row.name_c, stateOf(row));
        }
        session.send(statesFor(session));
    });
}

void Hall::onEntry(Session& session) {
    session.send(SC_ACTIVITY_TODAY_OPENS{.list = todayList()});
    session.send(statesFor(session));
}

void Hall::onAsk(Session& session, const CS_ACTIVITY_DATA&) {
    session.send(statesFor(session));
}

// The first pass only stores the signature, since players get the states at entry anyway. An empty
// `_lastSignature` is what marks that first pass.
void Hall::update(double) {
    std::string signature = statesSignature();
    if (signature == _lastSignature) return;
    const bool isFirst = _lastSignature.empty();
    _lastSignature = std::move(signature);
    if (isFirst) return;
    for (const auto& session : _server.players()) session->send(statesFor(*session));
}

// Task types outside `COUNTED_TASKS` are ignored; the others add one to their activity for each
// task handed in.
void Hall::onHandedIn(Session& session, int taskType) {
    const auto counted = std::ranges::find(COUNTED_TASKS, taskType, &std::pair<int, int>::first);
    if (counted != COUNTED_TASKS.end()) takePart(session, counted->second);
}

void Hall::takePart(Session& session, int activityId) {
    if (!session.character) return;
    // Keyed by character and not by session, so the count outlasts a reconnect. It may grow past
    // the row's maximum, as `recordOf` limits what is shown.
    ++_counted[{session.character->id(), activityId}];
    session.send(statesFor(session));
}

// False means only that the level is no obstacle: an activity that is not in the table, or a
// session without a character, is not refused here either.
bool Hall::refusesBelowLevel(Session& session, int activityId, int requestId) const {
    const auto row = conf(table::activity_all).find(activityId);
    if (!row || !session.character || baseData(session).level >= row->join_level) return false;
    session.refuse(requestId, text::FunctionOpensAtLevel, {std::to_string(row->join_level)});
    return true;
}

// The states changed at midnight, a second before the clients' day that clears the counts: the records go again.
void Hall::onNewDay(std::int64_t) {
    // Emptied before the loop, because `statesFor` reads these counts. `_endedEarly` needs no
    // clearing: its entries name the end of one run and match no later day's.
    _counted.clear();
    for (const auto& session : _server.players()) {
        session->send(SC_SYSTEM_RESET{});
        session->send(SC_ACTIVITY_TODAY_OPENS{.list = todayList()});
        session->send(statesFor(*session));
    }
}

SC_ACTIVITY_DATA Hall::statesFor(Session& session) const {
    SC_ACTIVITY_DATA packet;
    for (const auto& row : conf(table::activity_all).rows()) packet.list.push_back(recordOf(row, session));
    return packet;
}

int Hall::progressOf(int activityId, const Session& session) const {
    if (!session.character) return 0;
    const auto counted = _counted.find({session.character->id(), activityId});
    return counted == _counted.end() ? 0 : counted->second;
}

// Both escort periods share one daily count, so their two records show the same progress. Nothing
// is returned for activities counted in `_counted`.
std::optional<Hall::DayCount> Hall::ownCountOf(int activityId, Character& character) const {
    switch (activityId) {
        case Id::JiangHuBang: return _server.topic<PetArena>().challengesToday(character);
        case Id::Convoy1:
        case Id::Convoy2: return _server.topic<Escorts>().escortsToday(character);
        default: return std::nullopt;
    }
}

// Times are filled in only for rows with a window that the server decides; for whole-day and
// table-timed ones they keep their defaults.
HallActivityInfo Hall::recordOf(const ActivityAllRow& row, Session& session) const {
    HallActivityInfo record{.id = row.id, .state = stateOf(row), .total_progress = row.progress};
    if (!isOpenAllDay(row) && !isTableTimed(row.id)) {
        const Window window = windowOf(row);
        record.start_time = window.start;
        record.end_time = window.end;
    }
    // Limited to the row's maximum: 12 handed in with a maximum of 10 is sent as 10.
    record.progress = std::min(progressOf(row.id, session), row.progress);
    // A feature's own count replaces both numbers, so the allowance it reports wins over the
    // table's maximum.
    if (const auto own = session.character ? ownCountOf(row.id, *session.character) : std::nullopt) {
        record.progress = own->done;
        record.total_progress = own->allowed;
    }
    const bool isDoubling = std::ranges::find(DOUBLING_ESCORTS, row.id) != DOUBLING_ESCORTS.end();
    record.is_double = isDoubling && record.state == NoticeState::Start ? 1 : 0;
    return record;
}

bool Hall::isHeldToday(const ActivityAllRow& row) const {
    return isHeldOn(row, _server.wholeNow());
}

// An empty `week_list` means that the activity is held every day.
bool Hall::isHeldOn(const ActivityAllRow& row, std::int64_t time) {
    return row.week_list.empty() || std::ranges::find(row.week_list, weekdayOf(time)) != row.week_list.end();
}

Hall::Window Hall::windowOf(const ActivityAllRow& row) const {
    return windowOn(row, _server.wholeNow());
}

// Both moments are counted from the midnight of the day of `time`, whether or not the activity is
// held on that day; callers check the weekday themselves where it matters.
Hall::Window Hall::windowOn(const ActivityAllRow& row, std::int64_t time) {
    const auto times = parseDayWindow(row.open_time);
    return {atTimeOfDay(time, times.start), atTimeOfDay(time, times.end)};
}

// Tests run from the latest moment back to the earliest, so the first match decides. For a window
// of 17:00 to 18:00, 16:54:59 is not started, 16:55:00 is announced, 17:00:00 is running and
// 18:00:00 is already over.
int Hall::stateOf(const ActivityAllRow& row) const {
    if (!isHeldToday(row)) return NoticeState::NoStart;
    if (isOpenAllDay(row)) return NoticeState::Start;
    const Window window = windowOf(row);
    const std::int64_t now = _server.wholeNow();
    if (now >= window.end) return NoticeState::End;
    // An early end counts only from the start on; a run marked as over before it began is still
    // announced first.
    if (now >= window.start && isEndedEarly(row.id, window.end)) return NoticeState::End;
    if (now >= window.start) return NoticeState::Start;
    if (now >= window.start - ANNOUNCED_BEFORE) return NoticeState::Ready;
    return NoticeState::NoStart;
}

// The week's limit still finds an activity held once a week: asked on Monday at 18:00, just after
// a run of 17:00 to 18:00, it gives next Monday at 17:00, an hour inside the limit.
std::int64_t Hall::nextStartOf(int activityId) const {
    const std::int64_t now = _server.wholeNow();
    return nextStart(activityId, now, now + DAYS_A_WEEK * Time::DAY).value_or(0);
}

// Walks day by day from the midnight of `from`, so that a run already going on is found too. The
// start returned can therefore lie before `from`: asked at 17:30 about a run of 17:00 to 18:00, it
// gives 17:00 today.
std::optional<std::int64_t> Hall::nextStart(int activityId, std::int64_t from, std::int64_t until) const {
    const auto row = conf(table::activity_all).find(activityId);
    if (!row || isOpenAllDay(*row)) return std::nullopt;
    const auto times = parseDayWindow(row->open_time);
    for (std::int64_t day = Time::getZeroTime(from); day < until; day = Time::getNextDayZeroTime(day)) {
        const bool isHeld =
            row->week_list.empty() || std::ranges::find(row->week_list, weekdayOf(day)) != row->week_list.end();
        if (!isHeld) continue;
        const std::int64_t start = atTimeOfDay(day, times.start);
        const std::int64_t end = atTimeOfDay(day, times.end);
        // A run ending exactly at `from` is past, one starting exactly at `until` is too late, and
        // one ended early is passed over for the next day held.
        if (end > from && start < until && !isEndedEarly(activityId, end)) return start;
    }
    return std::nullopt;
}

// The weekday is not looked at: on a day without a run this still gives the moment at which the
// window closes.
std::int64_t Hall::endOfToday(int activityId) const {
    const auto row = conf(table::activity_all).find(activityId);
    return row && !isOpenAllDay(*row) ? windowOf(*row).end : 0;
}

// Comparing the run's end makes the mark lapse by itself: one set for Monday's 18:00 does not
// match Tuesday's run, which ends a day later.
bool Hall::isEndedEarly(int activityId, std::int64_t runEnd) const {
    const auto early = _endedEarly.find(activityId);
    return early != _endedEarly.end() && early->second == runEnd;
}

// Only the mark is set here; players hear of it when the next update finds another signature.
// Unknown and whole-day activities are left alone.
void Hall::endEarly(int activityId) {
    const auto row = conf(table::activity_all).find(activityId);
    if (row && !isOpenAllDay(*row)) _endedEarly[activityId] = windowOf(*row).end;
}

int Hall::stateOf(int activityId) const {
    const auto row = conf(table::activity_all).find(activityId);
    return row ? stateOf(*row) : NoticeState::NoStart;
}

std::vector<int> Hall::todayList() const {
    std::vector<int> ids;
    for (const auto& row : conf(table::activity_all).rows()) {
        if (isHeldToday(row)) ids.push_back(row.id);
    }
    return ids;
}

// The day of `after`, which may already be the next one when the clock stands just before midnight.
std::optional<std::int64_t> Hall::nextChange(std::int64_t after) const {
    // Midnight is the latest answer, as the activities held change with the day. There is thus a
    // next change even when no window is left today.
    std::int64_t next = Time::getNextDayZeroTime(after);
    for (const auto& row : conf(table::activity_all).rows()) {
        if (!isHeldOn(row, after) || isOpenAllDay(row)) continue;
        const Window window = windowOn(row, after);
        // Strictly later moments only: at 16:56, a window of 17:00 to 18:00 offers 17:00 and 18:00
        // but no longer its announcement at 16:55.
        for (const std::int64_t change : {window.start - ANNOUNCED_BEFORE, window.start, window.end}) {
            if (change > after) next = std::min(next, change);
        }
    }
    return next;
}

// Holds the states alone, in table order, and no player's progress; that is why `takePart` sends
// the records itself.
std::string Hall::statesSignature() const {
    std::string signature;
    for (const auto& row : conf(table::activity_all).rows()) signature += std::to_string(stateOf(row)) + ",";
    return signature;
}

}  // namespace dev
