#include "zelgame/common/CountStepper.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/tip/TipController.h"

namespace {

double repeatIntervalAfter(double secondsHeld) {
    constexpr double SLOW = 0.2;
    constexpr double FASTER = 0.1;
    constexpr double FASTEST = 0.05;
    return secondsHeld > 2 ? FASTEST : secondsHeld > 1 ? FASTER : SLOW;
}

}  // namespace

CountStepper::CountStepper(const layout::CountStepper& ui, AtBound atBound) : _ui(ui), _atBound(atBound) {
    bindHold(_ui.btnPlus, 1);
    bindHold(_ui.btnDecrease, -1);
    _ui.btnMax->subscribeEvent(zel::Clicked, {this, [this] { _ui.labCount->setText(_maximum); }});
    _ui.labCount->subscribeEvent(zel::Clicked, {this, &CountStepper::openPad});
}

void CountStepper::bindHold(Ptr<zel::Widget> button, int change) {
    button->subscribeEvent(zel::TouchBegan, {this, [this, change] {
                                                 stop();
                                                 step(change, 0);
                                             }});
    for (const auto end : {zel::TouchMoved, zel::TouchEnded, zel::TouchLeaved})
        button->subscribeEvent(end, {this, &CountStepper::stop});
}

void CountStepper::reset(std::int64_t maximum) {
    stop();
    _maximum = std::max<std::int64_t>(1, maximum);
    _ui.labCount->setText(1);
}

// The number pad writes into the label, so the label holds the count.
std::int64_t CountStepper::getCount() const {
    return std::clamp<std::int64_t>(parseInteger(_ui.labCount->getText()).value_or(1), 1, _maximum);
}

void CountStepper::step(int change, double secondsHeld) {
    if (getCount() == (change > 0 ? _maximum : 1)) {
        if (_atBound == AtBound::Tell)
            TipController::get().showMsgOnNode(lang(change > 0 ? text::CountAtMaximum : text::CountAtMinimum));
        return;
    }
    _ui.labCount->setText(getCount() + change);
    const double interval = repeatIntervalAfter(secondsHeld);
    game().timer().delayCallback(interval, {_hold, [=, this] { step(change, secondsHeld + interval); }});
}

void CountStepper::openPad() {
    TipController::get().showNumPad(_ui.labCount, NumPadOptions{.max = _maximum});
}
