/*
 * Turns the game master's commands into forward jumps of the server's clock. Relative, absolute
 * and next-change commands all end in `jumpTo`, which drops any time not ahead of now, shifts the
 * clock by the difference and then sends the date to the players. The next change is the earliest
 * one that the registered schedules report.
 */
#include "devserver/topics/schedule/ServerClock.h"

#include <algorithm>

#include "core/utils/Time.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"

namespace dev {
namespace {

constexpr const char* PAST_MOMENT = "时钟只能向前拨：这一时刻已经过去";

}  // namespace

ServerClock::ServerClock(Server& server) : Topic(server) {
    addGmCommands();
}

void ServerClock::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    // Without an argument the clock moves one minute; a negative number counts as 0 and moves
    // nothing.
    gm.add("时间", "时钟前进N分钟", "clock 30", [this](Session&, const Gm::Arguments& arguments) {
        jumpTo(_server.wholeNow() + std::int64_t{std::max(arguments.get(0, 1), 0)} * Time::MINUTE);
    });
    gm.add("时间", "时钟跳到时刻（时 分，或年 月 日 时 分）", "clockto 17 0",
           [this](Session&, const Gm::Arguments& arguments) {
               if (arguments.values.size() < 5) return jumpToTimeOfDay(arguments.get(0, 0), arguments.get(1, 0));
               const std::int64_t time = Time::toStamp({.year = arguments.get(0, 1970),
                                                        .month = arguments.get(1, 1),
                                                        .day = arguments.get(2, 1),
                                                        .hour = arguments.get(3, 0),
                                                        .min = arguments.get(4, 0)});
               // Whatever already happened stays so: the clock only goes forward.
               if (time <= _server.wholeNow()) return _server.topic<Gm>().refuse(PAST_MOMENT);
               jumpTo(time);
           });
    gm.add("时间", "跳到下一次活动变化前几秒", "clocknext", [this](Session&, const Gm::Arguments&) {
        if (const auto next = nextChange()) jumpTo(*next - LEAD_SECONDS);
    });
}

// A time of day already reached today means tomorrow's: at 18:00, asking for 17:00 jumps 23 hours.
void ServerClock::jumpToTimeOfDay(int hour, int minute) {
    const std::int64_t now = _server.wholeNow();
    std::int64_t time = Time::GetTudayTimeByTime(now, hour, minute);
    if (time <= now) time = Time::GetTudayTimeByTime(Time::getNextDayZeroTime(now), hour, minute);
    jumpTo(time);
}

void ServerClock::jumpTo(std::int64_t time) {
    const std::int64_t now = _server.wholeNow();
    if (time <= now) return;
    _server.jumpClock(time - now);
    tellEveryone();
}

std::optional<std::int64_t> ServerClock::nextChange() const {
    const std::int64_t now = _server.wholeNow();
    std::optional<std::int64_t> earliest;
    for (const auto& schedule : _schedules) {
        // Looks past the lead time so that repeated commands advance. After landing at 16:59:55
        // for a change at 17:00:00, asking from now would find 17:00:00 again and jump nowhere;
        // asking from 17:00:00 finds the one after it.
        const auto next = schedule(now + LEAD_SECONDS);
        if (next && (!earliest || *next < *earliest)) earliest = next;
    }
    return earliest;
}

void ServerClock::tellEveryone() {
    for (const auto& session : _server.players()) _server.topic<Accounts>().sendDate(*session);
}

}  // namespace dev
