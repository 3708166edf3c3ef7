/*
 * Turns a server end time into a once-a-second step; an end 3 seconds away shows 2 at once, then
 * 1, then 0.
 */
#include "zelgame/extraterritorialWar/view/FieldCountdown.h"

#include "core/GameMode.h"
#include "zelgame/global/GameData.h"

void FieldCountdown::start(std::int64_t endTime, Step onStep, std::function<void()> onEnd) {
    stop();
    _remaining = endTime - GameData::get().getServerTime();
    _onStep = std::move(onStep);
    _onEnd = std::move(onEnd);
    _timer = game().timer().setTimer(1, {this, [this] { step(); }});
    step();
}

void FieldCountdown::stop() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
}

void FieldCountdown::step() {
    if (_remaining < 0) return;
    if (_remaining > 0) --_remaining;
    if (_onStep) _onStep(_remaining);
    if (_remaining > 0) return;
    // Stopped before `_onEnd` runs, so isRunning() is already false inside it.
    stop();
    if (_onEnd) _onEnd();
}
