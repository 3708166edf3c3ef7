// A widget that shows a value from 0 to a maximum, and can move to a new one over time.
#pragma once

#include "platform/ui/Widget.h"

namespace zel {

/// Raises "ValueChanged" whenever the shown value changes, and "AnimFinished" when an animation has arrived.
class RangeWidget : public Widget {
public:
    void setMaximumValue(double maximum);
    double getMaximumValue() const { return _maximum; }
    /// At once or, with animation on, at the set rate.
    void setValue(double value);
    void setValue(double value, double maximum);
    /// At once, ending any animation.
    void jumpToValue(double value);
    /// As shown now.
    double getValue() const { return clamped(_shown); }
    double getTargetValue() const { return clamped(_target); }
    /// From 0 to 1, as shown now.
    double getPercent() const;

    void setAnimEnabled(bool enabled) { _isAnimEnabled = enabled; }
    bool isAnimEnabled() const { return _isAnimEnabled; }
    /// The rate of the animation, in full bars a second.
    void setAnimSecond(double barsPerSecond) { _rate = barsPerSecond; }
    /// Takes so long, whatever the distance and whether or not animation is on.
    void animateTo(double value, double seconds);
    bool isAnimating() const { return isUpdateEnabled(); }

protected:
    virtual void onValueChanged() {}

    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    void update(double seconds) override;

private:
    double clamped(double value) const;
    void show(double value);

    double _maximum = 100;
    // These may lie above the maximum, so that value and maximum can be set in either order.
    double _shown = 0;
    double _target = 0;
    double _rate = 1;
    /// Set while an animation runs against the clock instead of at the rate.
    std::optional<double> _secondsLeft;
    bool _isAnimEnabled = false;
};

}  // namespace zel
