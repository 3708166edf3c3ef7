#include "zelgame/common/CountedCountdown.h"

#include <utility>

#include "core/GameMode.h"
#include "zelgame/global/GameData.h"

void CountedCountdown::start(std::int64_t secondsLeft, Step onStep, std::function<void()> onEnd) {
    stop();
    _left = secondsLeft;
    _onStep = std::move(onStep);
    _onEnd = std::move(onEnd);
    _timer = game().timer().setTimer(1, {_steps, [this] { step(); }});
    step();
}

void CountedCountdown::startUntil(std::int64_t endTime, Step onStep, std::function<void()> onEnd) {
    start(endTime - GameData::get().getServerTime(), std::move(onStep), std::move(onEnd));
}

void CountedCountdown::step() {
    if (_left < 0) return;
    if (_left > 0) --_left;
    if (_onStep) _onStep(_left);
    if (_left > 0) return;
    stop();
    // The end may start the count-down again, which replaces what it holds.
    if (const auto onEnd = _onEnd) onEnd();
}

void CountedCountdown::stop() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
}
