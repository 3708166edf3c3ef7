// The pool's three small windows: the reminder of a crit window, the result of one draw, and the pointer to the
// manual's companion that raises the pool's gains.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/XiulianCheck.h"
#include "layout/XiulianNormal.h"
#include "layout/XiulianTankuang.h"
#include "zelgame/pet/PetEvents.h"

/// Closes itself once the crit window has passed or no crit draw is left.
class PetExpPoolTipView : public View<layout::XiulianTankuang> {
public:
    using View::View;

    void active();
    void deactive() override;
    void onShow() override;
    void onUpdate(double seconds) override;

private:
    void bindAllEvents() override;
    void refresh();

    double _tickTime = 0;
};

/// What a draw gave; it closes itself four seconds after it shows.
class PetExpPoolNormalTipView : public View<layout::XiulianNormal> {
public:
    using View::View;

    void active(const Event::PetSkillExpPoolGetExp& result);
    void deactive() override;

private:
    std::optional<TimerId> _countdown;
};

class PetExpPoolCheckTipView : public View<layout::XiulianCheck> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void goToManual();
};
