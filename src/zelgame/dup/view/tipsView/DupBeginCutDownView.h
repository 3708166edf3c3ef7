// The whole seconds before a dungeon run begins; at 0 it closes and lets the run begin.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupBegainCutDown.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/SideWindows.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupBeginCutDownView : public View<layout::DupBegainCutDown> {
public:
    using View::View;

    void active(DupBeginCutDownData data);
    void onShow() override;
    void onHide() override;

private:
    void onCreate() override { enableUpdate(true); }
    /// A window may open at a side of the screen while the count goes on.
    void onUpdate(double /*seconds*/) override { SideWindows::keepInUncoveredRoom(_ui.labTime->getParentWidget()); }
    void begin();

    DupBeginCutDownData _data;
    /// It waits while the window hides.
    CountedCountdown _countdown{*this};
};
