#include "devserver/topics/session/Days.h"

#include "core/utils/Time.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Gm.h"

namespace dev {
namespace {

constexpr std::int64_t DAY = 86400;

}  // namespace

Days::Days(Server& server) : Topic(server), _lastDay(today()) {
    server.topic<Gm>().add("时间", "新的一天（时钟跳到下一个午夜）", "newday", [this](Session&, const Gm::Arguments&) {
        _server.topic<ServerClock>().jumpTo(Time::getNextDayZeroTime(_server.wholeNow()));
        update(0);
    });
}

std::int64_t Days::today() const {
    return Time::getZeroTime(_server.wholeNow()) / DAY;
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
    const std::int64_t day = today();
    if (day == _lastDay) return;
    _lastDay = day;
    newDay.emit(today());
}

}  // namespace dev
