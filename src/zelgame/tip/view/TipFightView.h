// Counts a gain of fight power up from 0, in its own label or in the caller's.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/FightPowerShow.h"

class TipFightView : public View<layout::FightPowerShow> {
public:
    using View::View;

    void active(std::int64_t value, Ptr<zel::TextWidget> label = {}, double seconds = 1);
    void deactive() override;

    /// Ends at once, on the final value.
    void stopAction();

private:
    void step();

    Weak<zel::TextWidget> _label;
    std::int64_t _value = 0;
    double _running = 0;
    double _step = 0;
    TimerId _stepTimer = 0;
};
