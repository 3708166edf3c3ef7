/*
 * Each step lowers and shows the seconds left, and the one that reaches 0 stops the timer before
 * telling the caller.
 */
#include "zelgame/beautyLottery/view/DrawCountdown.h"

#include <utility>

#include "core/GameMode.h"

void DrawCountdown::start(std::int64_t secondsLeft, Show show, std::function<void()> onZero) {
    stop();
    _left = secondsLeft;
    _show = std::move(show);
    _onZero = std::move(onZero);
    _timer = game().timer().setTimer(1, {_ticks, [this] { tick(); }});
    tick();
}

void DrawCountdown::tick() {
    if (_left < 0) return;
    if (_left > 0) --_left;
    if (_show) _show(_left);
    if (_left > 0) return;
    stop();
    // The callback runs from a copy, because it may call start(), which replaces _onZero.
    if (const auto onZero = _onZero) onZero();
}

void DrawCountdown::stop() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
}
