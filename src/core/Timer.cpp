#include "core/Timer.h"

#include <cmath>

#include "platform/base/Guard.h"

TimerId Timer::delayCallback(double delay, Call callback) {
    return _timers.add(++_lastId, {.callback = std::move(callback), .interval = delay, .repeats = false});
}

TimerId Timer::setTimer(double interval, Call callback) {
    return _timers.add(++_lastId, {.callback = std::move(callback), .interval = interval, .repeats = true});
}

void Timer::setTimerPaused(TimerId id, bool isPaused) {
    const auto timer = _timers.find(id);
    if (!timer || timer->isPaused == isPaused) return;
    timer->isPaused = isPaused;
    timer->towardsNext = timer->sinceLastCall = 0;
}

void Timer::update(double delta) {
    _timers.visitUpTo(_lastId, [&](TimerId id, Entry& timer) { step(id, timer, delta); });
}

void Timer::step(TimerId id, Entry& timer, double delta) {
    if (timer.isPaused) return;
    timer.towardsNext += delta;
    timer.sinceLastCall += delta;
    if (timer.towardsNext < timer.interval) return;
    // The rest is carried over, so that a countdown does not drift; whole intervals lost to a long frame are not.
    timer.towardsNext = timer.interval > 0 ? std::fmod(timer.towardsNext, timer.interval) : 0;
    if (!timer.repeats) _timers.remove(id);
    guarded([&] { timer.callback(std::exchange(timer.sinceLastCall, 0)); });
}
