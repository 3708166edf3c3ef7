/*
 * Turns the merge time kept by ServerDays into a day number for the merge activities, and emits
 * changed both when ServerDays reports a change and when update finds the day has moved on from
 * _lastDay.
 */
#include "devserver/topics/merge/ServerMerge.h"

#include "core/utils/Time.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/session/Progress.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {

ServerMerge::ServerMerge(Server& server) : Topic(server) {
    _lastDay = mergeDay();
    server.topic<ServerDays>().changed.connect({this, &ServerMerge::onChange});
}

std::int64_t ServerMerge::mergeTime() const {
    return _server.topic<ServerDays>().mergeTime();
}

bool ServerMerge::refusesClosed(Session& session, int requestId) {
    return Progress::refusesClosed(session, FuncId::MergeActivity, requestId);
}

int ServerMerge::mergeCount() const {
    return _server.topic<ServerDays>().mergeCount();
}

int ServerMerge::mergeDay() const {
    if (mergeTime() == 0) return 0;
    return Time::dayNumberSince(mergeTime(), _server.wholeNow());
}

std::int64_t ServerMerge::endOfDay(int day) const {
    // Day 1 opens at the midnight before the merge, so adding one day's length to that midnight
    // gives the end of day 1, and seven give the end of the activities.
    return Time::getZeroTime(mergeTime()) + std::int64_t{day} * Time::DAY;
}

bool ServerMerge::isActivityTime() const {
    const int day = mergeDay();
    return day >= 1 && day <= ACTIVITY_DAYS;
}

void ServerMerge::onChange() {
    _lastDay = mergeDay();
    changed.emit();
}

void ServerMerge::update(double /*dt*/) {
    if (mergeDay() != _lastDay) onChange();
}

}  // namespace dev
