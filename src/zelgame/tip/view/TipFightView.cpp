/*
 * Runs a number up to its final value on a 60-per-second timer. The target label is held weakly,
 * so when a caller's label goes away the next step ends the count and closes the window.
 */
#include "zelgame/tip/view/TipFightView.h"

#include <algorithm>
#include <cmath>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"

void TipFightView::active(std::int64_t value, Ptr<zel::TextWidget> label, double seconds) {
    constexpr double STEPS_PER_SECOND = 60;
    constexpr int BURST_EFFECT = 70074;

    _ui.ownCounter->setVisible(!label);
    _label = label ? label : Ptr<zel::TextWidget>(_ui.ownCounter.labNumber);
    if (!label) {
        _label->setText("");
        WidgetEffects::addEffect(_ui.ownCounter.wtEffect, BURST_EFFECT, {.offset = {{60, 10}}, .once = true});
    }
    _value = value;
    _running = 0;
    // A value of 600 over one second gives 10 a step. The lower limit of one step keeps a duration
    // of 0 from dividing by zero.
    _step = static_cast<double>(value) / std::max(1.0, seconds * STEPS_PER_SECOND);
    game().timerManager().removeTimer(_stepTimer);
    _stepTimer = game().timerManager().addTimer({this, &TipFightView::step}, 1 / STEPS_PER_SECOND);
}

void TipFightView::deactive() {
    game().timerManager().removeTimer(_stepTimer);
}

void TipFightView::step() {
    // Rounding up keeps small gains moving in whole numbers: a value of 30 has a step of 0.5 but
    // rises by 1, and so ends in half the time.
    _running = std::ceil(_running + _step);
    if (!_label || _running >= static_cast<double>(_value)) return stopAction();
    _label->setText("+" + std::to_string(toInt<std::int64_t>(_running)));
}

void TipFightView::stopAction() {
    if (_label) _label->setText(_value);
    close();
}
