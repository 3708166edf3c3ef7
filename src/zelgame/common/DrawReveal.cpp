#include "zelgame/common/DrawReveal.h"

#include <utility>

#include "core/GameMode.h"
#include "core/ui/WidgetEffects.h"
#include "platform/ui/Widget.h"

void DrawReveal::present(Ptr<zel::Widget> cell, Ptr<zel::Widget> effectHolder, int position) {
    if (!_staggering) {
        cell->setVisible(true);
        return;
    }
    cell->setVisible(false);
    ++_pending;
    game().timer().delayCallback(STAGGER_STEP * (position + 1), {_appearances, [this, cell, effectHolder, position] {
                                                                     --_pending;
                                                                     if (position == LAST_STAGGERED)
                                                                         _staggering = false;
                                                                     WidgetEffects::addEffectRo(
                                                                         effectHolder, APPEAR_EFFECT, {.once = true});
                                                                     cell->setVisible(true);
                                                                 }});
}

void DrawReveal::startCountdown(Step onStep, std::function<void()> onEnd) {
    stopCountdown();
    _left = _options.seconds;
    _onStep = std::move(onStep);
    _onEnd = std::move(onEnd);
    _timer = game().timer().setTimer(1, {_counting, [this] { step(); }});
    if (_options.stepAtOnce) {
        step();
    } else if (_onStep) {
        _onStep(_left, true);
    }
}

void DrawReveal::stopCountdown() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
}

void DrawReveal::step() {
    --_left;
    if (_onStep) _onStep(_left > 0 ? _left : 0, false);
    if (_left > 0) return;
    stopCountdown();
    if (const auto onEnd = _onEnd) onEnd();
}

void DrawReveal::stop() {
    stopCountdown();
    _appearances.dropCallbacks();
    _pending = 0;
    _staggering = false;
}
