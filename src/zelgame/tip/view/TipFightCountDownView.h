// Counts down the seconds to a fight, and closes a second after 0.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupBegainCutDown.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/SideWindows.h"

class TipFightCountDownView : public View<layout::DupBegainCutDown> {
public:
    using View::View;

    void active(int seconds);
    void deactive() override;

private:
    void onCreate() override { enableUpdate(true); }
    /// A window may open at a side of the screen while the count goes on.
    void onUpdate(double /*seconds*/) override { SideWindows::keepInUncoveredRoom(_ui.labTime->getParentWidget()); }

    ServerCountdown _countdown{*this};
};
