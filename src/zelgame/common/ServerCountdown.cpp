/*
 * Runs a one-second timer whose steps compare the end with the server's clock.
 */
#include "zelgame/common/ServerCountdown.h"

#include <algorithm>

#include "core/GameMode.h"
#include "zelgame/global/GameData.h"

void ServerCountdown::start(std::int64_t endTime, Step onStep, std::function<void()> onEnd, CountdownOptions options) {
    stop();
    _endTime = endTime;
    _overrun = options.overrun;
    _endTimeNow = std::move(options.endTimeNow);
    _onStep = std::move(onStep);
    _onEnd = std::move(onEnd);
    _timer = game().timer().setTimer(1, {this, [this, holder = Lifetime(_holder)] {
                                             if (holder.isAlive()) return step();
                                             stop();
                                         }});
    // The timer is set first, because this step may already reach the end and has to find a timer
    // to stop.
    if (options.stepAtOnce) step();
}

void ServerCountdown::stop() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
}

std::int64_t ServerCountdown::getSecondsLeft() const {
    return std::max<std::int64_t>(0, _endTime - GameData::get().getServerTime());
}

void ServerCountdown::step() {
    if (const auto moved = _endTimeNow ? _endTimeNow() : std::nullopt) _endTime = *moved;
    const std::int64_t overdue = GameData::get().getServerTime() - _endTime;
    if (overdue <= 0 && _onStep) _onStep(getSecondsLeft());
    // With an overrun of 2, the step at the end time shows 0, the next shows nothing and the one
    // after ends the count.
    if (overdue < _overrun) return;
    // Stopped first, so isRunning() is already false inside _onEnd.
    stop();
    if (_onEnd) _onEnd();
}
