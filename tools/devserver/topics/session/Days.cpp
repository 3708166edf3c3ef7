/*
 * Counts days by dividing a day's zero time by 86400 seconds. `update` compares the day the
 * clients count with the last one seen and, on a change, emits `newDay` with today's number. Other
 * topics ask per character key, where `isNewDay` marks the day as it answers and `isDoneToday`
 * only reads the mark.
 */
#include "devserver/topics/session/Days.h"

#include "core/utils/Time.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Gm.h"

namespace dev {
namespace {

constexpr std::int64_t DAY = 86400;
constexpr std::int64_t CLIENTS_DAY_DELAY = 1;

}  // namespace

Days::Days(Server& server) : Topic(server), _lastDay(clientsDay()) {
    server.topic<Gm>().add("时间", "新的一天（时钟跳到下一个午夜）", "newday", [this](Session&, const Gm::Arguments&) {
        // The extra second moves the clients' day on too, so the update below emits at once.
        _server.topic<ServerClock>().jumpTo(Time::getNextDayZeroTime(_server.wholeNow()) + CLIENTS_DAY_DELAY);
        update(0);
    });
}

std::int64_t Days::today() const {
    return Time::getZeroTime(_server.wholeNow()) / DAY;
}

std::int64_t Days::clientsDay() const {
    return Time::getZeroTime(_server.wholeNow() - CLIENTS_DAY_DELAY) / DAY;
}

bool Days::isNewDay(Character& character, const std::string& key) const {
    std::int64_t& day = character.number(key);
    if (day == today()) return false;
    day = today();
    return true;
}

bool Days::isDoneToday(Character& character, const std::string& key) const {
    return character.number(key) == today();
}

void Days::update(double) {
    const std::int64_t day = clientsDay();
    if (day == _lastDay) return;
    _lastDay = day;
    newDay.emit(today());
}

}  // namespace dev
