/*
 * Keeps a shown and a target value and moves the first towards the second. setValue() jumps when
 * animation is off; otherwise it sets the target, as animateTo() does, and switches on update(),
 * which moves the shown value and switches itself off on arrival. Both values are stored as given
 * and clamped when read, so a value set before its maximum is not lost.
 */
#include "platform/ui/bars/RangeWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

void RangeWidget::setMaximumValue(double maximum) {
    _maximum = maximum > 0 ? maximum : 0;
    onValueChanged();
}

void RangeWidget::setValue(double value) {
    if (!_isAnimEnabled) return jumpToValue(value);
    _target = value;
    _secondsLeft.reset();
    setUpdateEnabled(true);
}

void RangeWidget::jumpToValue(double value) {
    _target = value;
    setUpdateEnabled(false);
    show(value);
}

void RangeWidget::setValue(double value, double maximum) {
    // The maximum goes first, so that the value is not shown and reported under the old one.
    setMaximumValue(maximum);
    setValue(value);
}

double RangeWidget::getPercent() const {
    return ratioOr(getValue(), _maximum);
}

void RangeWidget::animateTo(double value, double seconds) {
    _target = value;
    _secondsLeft = seconds;
    setUpdateEnabled(true);
}

void RangeWidget::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    if (attributes.has("max")) setMaximumValue(attributes.number("max"));
    if (attributes.has("value")) jumpToValue(attributes.number("value"));
    if (attributes.has("rate")) _rate = attributes.number("rate");
    attributes.read("animated", _isAnimEnabled);
}

void RangeWidget::copyState(const Widget& source) {
    Widget::copyState(source);
    const auto& range = static_cast<const RangeWidget&>(source);
    _maximum = range._maximum;
    _shown = _target = range._target;
    _rate = range._rate;
    _isAnimEnabled = range._isAnimEnabled;
}

void RangeWidget::update(double seconds) {
    const double distance = getTargetValue() - getValue();
    // At rate 1 and maximum 100, a distance of 50 needs 0.5 seconds, so a frame of 0.1 moves by 50
    // * 0.1 / 0.5 = 10.
    const double needed = _secondsLeft.value_or(_rate > 0 ? ratioOr(std::abs(distance), _rate * _maximum) : 0);
    if (_secondsLeft) *_secondsLeft -= seconds;
    if (needed > seconds) return show(getValue() + distance * seconds / needed);

    // Switched off before anything is raised, so that a handler can start the next animation.
    setUpdateEnabled(false);
    show(_target);
    raise(AnimFinished);
}

double RangeWidget::clamped(double value) const {
    return value > 0 ? std::min(value, _maximum) : 0;
}

void RangeWidget::show(double value) {
    if (clamped(std::exchange(_shown, value)) == getValue()) return;
    onValueChanged();
    raise(ValueChanged, {{}, getValue()});
}

}  // namespace zel
