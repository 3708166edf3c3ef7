#include "devserver/topics/session/Days.h"

#include "core/utils/Time.h"
#include "devserver/topics/session/Gm.h"

namespace dev {
namespace {

constexpr std::int64_t DAY = 86400;

}  // namespace

Days::Days(Server& server) : Topic(server), _lastDay(calendarDay()) {
    server.topic<Gm>().add("时间", "新的一天", "newday", [this](Session&, const Gm::Arguments&) {
        ++_shift;
        newDay.emit(today());
    });
}

std::int64_t Days::calendarDay() const {
    return Time::getZeroTime(_server.wholeNow()) / DAY;
}

std::int64_t Days::today() const {
    return calendarDay() + _shift;
}

void Days::update(double) {
    const std::int64_t day = calendarDay();
    if (day == _lastDay) return;
    _lastDay = day;
    newDay.emit(today());
}

}  // namespace dev
