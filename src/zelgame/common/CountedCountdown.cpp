/*
 * Drives a count from a one-second timer: step lowers and shows the seconds, then waits out the
 * overrun and calls end. _overdue is -1 while the count is above 0 and counts up from 0 after the
 * step that showed 0. Stopping kills the timer but leaves the seconds and callbacks in place,
 * which is what lets resume go on.
 */
#include "zelgame/common/CountedCountdown.h"

#include <algorithm>
#include <utility>

#include "core/GameMode.h"
#include "zelgame/global/GameData.h"

void CountedCountdown::start(std::int64_t secondsLeft, Step onStep, std::function<void()> onEnd,
                             CountedOptions options) {
    stop();
    _left = options.lowersFirst ? secondsLeft : std::max<std::int64_t>(secondsLeft, 0);
    _lowersFirst = options.lowersFirst;
    _waitsAtZero = options.lowersFirst && options.waitsAtZero;
    _overrun = options.overrun;
    _overdue = -1;
    _onStep = std::move(onStep);
    _onEnd = std::move(onEnd);
    startTimer();
    // The timer must already run: with 0 seconds and no overrun this step ends the count, and stop
    // has to find the timer to kill it.
    if (options.stepAtOnce) step(false);
}

void CountedCountdown::startUntil(std::int64_t endTime, Step onStep, std::function<void()> onEnd,
                                  CountedOptions options) {
    start(endTime - GameData::get().getServerTime(), std::move(onStep), std::move(onEnd), options);
}

void CountedCountdown::setSecondsLeft(std::int64_t secondsLeft) {
    _left = _lowersFirst ? secondsLeft : std::max<std::int64_t>(secondsLeft, 0);
    // A count that showed 0 and waits out its overrun counts again.
    if (_left > 0) _overdue = -1;
}

void CountedCountdown::step(bool aSecondLater) {
    if (_left < 0 || (_waitsAtZero && _left == 0 && _overdue < 0)) return;
    if (_overdue >= 0) {
        // With an overrun of 2, the step that shows 0 sets _overdue to 0, the next makes it 1 and
        // the one after makes it 2 and ends.
        if (++_overdue >= _overrun) end();
        return;
    }
    if ((aSecondLater || _lowersFirst) && _left > 0) --_left;
    if (_onStep) _onStep(_left);
    if (_left > 0) return;
    _overdue = 0;
    if (_overrun <= 0) end();
}

void CountedCountdown::end() {
    stop();
    // The end may start the count-down again, which replaces what it holds.
    if (const auto onEnd = _onEnd) onEnd();
}

void CountedCountdown::stop() {
    _isPaused = false;
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
}

void CountedCountdown::pause() {
    if (!isRunning()) return;
    stop();
    // Set after stop, which clears the flag.
    _isPaused = true;
}

bool CountedCountdown::resume() {
    if (!std::exchange(_isPaused, false)) return false;
    startTimer();
    return true;
}

void CountedCountdown::startTimer() {
    // The timer belongs to _steps, not to the holder, so the holder's lifetime is checked by hand
    // at each tick.
    _timer = game().timer().setTimer(1, {_steps, [this, holder = Lifetime(_holder)] {
                                             if (holder.isAlive()) return step(true);
                                             stop();
                                         }});
}
