/*
 * Keeps a count in the text of a label, which the hold buttons, the maximum button and the number
 * pad all change. Its own writes go through setCount, which clamps them, while the pad writes to
 * the label directly, so getCount parses and clamps the text again. The _isSetting flag tells the
 * two kinds of write apart. The bounds come from reset, which also puts the count back to 1.
 */
#include "zelgame/common/CountStepper.h"

#include <algorithm>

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

CountStepper::CountStepper(const layout::CountStepper& ui, AtBound atBound)
    : CountStepper(ui, Options{.atBound = atBound}) {}

CountStepper::CountStepper(const layout::CountStepper& ui, Options options) : _ui(ui), _options(std::move(options)) {
    _hold.bind(_ui.btnPlus, [this](double held) { return step(1, held); }, {.rhythm = repeatIntervalAfter});
    _hold.bind(_ui.btnDecrease, [this](double held) { return step(-1, held); }, {.rhythm = repeatIntervalAfter});
    _ui.btnMax->subscribeEvent(zel::Clicked, {this, &CountStepper::setToMax});
    if (_options.numberPad) _ui.labCount->subscribeEvent(zel::Clicked, {this, &CountStepper::openPad});
    _ui.labCount->subscribeEvent(zel::TextChanged, {this, &CountStepper::onLabelChanged});
}

void CountStepper::reset(std::int64_t maximum, std::optional<std::int64_t> remainder) {
    stop();
    _maximum = std::max<std::int64_t>(1, maximum);
    _remainder = remainder;
    // Comes after both bounds are stored, since setCount clamps to them; it also runs onChange, so
    // a reset is heard as a change.
    setCount(1);
}

std::int64_t CountStepper::topBound() const {
    // A maximum of 5 with a remainder of 3 gives 3, and with a remainder of 0 gives 1. The floor
    // of 1 also keeps std::clamp valid, which needs an upper bound not below the lower.
    return std::max<std::int64_t>(1, _remainder ? std::min(_maximum, *_remainder) : _maximum);
}

// The number pad writes into the label, so the label holds the count.
std::int64_t CountStepper::getCount() const {
    return std::clamp<std::int64_t>(parseInteger(_ui.labCount->getText()).value_or(1), 1, topBound());
}

void CountStepper::setCount(std::int64_t count) {
    // While the flag is set, onLabelChanged ignores the text change made here, so the change is
    // not taken for typing.
    _isSetting = true;
    _ui.labCount->setText(std::clamp<std::int64_t>(count, 1, topBound()));
    _isSetting = false;
    _options.onChange();
}

// What the stepper does not write itself comes from the number pad.
void CountStepper::onLabelChanged() {
    if (_isSetting) return;
    (_options.onTyped ? _options.onTyped : _options.onChange)();
}

bool CountStepper::step(int change, double secondsHeld) {
    const bool isPress = secondsHeld == 0;
    if (change > 0 && getCount() >= topBound()) {
        stepBeyondTop(isPress);
        return false;
    }
    if (change < 0 && getCount() <= 1) {
        if (_options.atBound == AtBound::Tell) tell(lang(text::CountAtMinimum));
        return false;
    }
    setCount(getCount() + change);
    return true;
}

// A remainder that has been reached is always told; the plain maximum only to a press.
void CountStepper::stepBeyondTop(bool isPress) const {
    // With a maximum of 5, a remainder of 3 or 5 counts as reached here, but one of 8 does not, as
    // the maximum stops the count first.
    const bool atRemainder = _remainder && *_remainder <= _maximum;
    if (_options.topMessage) {
        if (atRemainder || isPress) tell(*_options.topMessage);
    } else if (_options.atBound == AtBound::Tell) {
        tell(lang(text::CountAtMaximum));
    }
}

void CountStepper::setToMax() {
    if (_remainder && *_remainder <= 0) {
        setCount(1);
        if (_options.topMessage) tell(*_options.topMessage);
        return;
    }
    setCount(_options.maxCount ? _options.maxCount() : topBound());
}

void CountStepper::openPad() {
    TipController::get().showNumPad(_ui.labCount, NumPadOptions{.max = topBound()});
}

void CountStepper::tell(const std::string& message) const {
    TipController::get().showMsgOnNode(message);
}
