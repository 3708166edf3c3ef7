// A count from 1 to a maximum, chosen with press-and-hold buttons, a maximum button and the number pad.
#pragma once

#include <cstdint>

#include "layout/CountStepper.h"
#include "platform/base/Owner.h"

/// Drives an included "count_stepper". Its window calls `stop` when it closes.
class CountStepper : public Owner {
public:
    /// What a step beyond a bound does.
    enum class AtBound { Silent, Tell };

    explicit CountStepper(const layout::CountStepper& ui, AtBound atBound = AtBound::Silent);

    /// Shows 1.
    void reset(std::int64_t maximum);
    std::int64_t getCount() const;
    /// Ends the repeating of a held button.
    void stop() { _hold.dropCallbacks(); }

private:
    void bindHold(Ptr<zel::Widget> button, int change);
    void step(int change, double secondsHeld);
    void openPad();

    layout::CountStepper _ui;
    AtBound _atBound;
    std::int64_t _maximum = 1;
    Owner _hold;
};
