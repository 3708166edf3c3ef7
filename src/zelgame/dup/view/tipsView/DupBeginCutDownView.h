// The whole seconds before a dungeon run begins; at 0 it closes and lets the run begin.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupBegainCutDown.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupBeginCutDownView : public View<layout::DupBegainCutDown> {
public:
    using View::View;

    void active(DupBeginCutDownData data);
    void onShow() override;
    void onHide() override;

private:
    void begin();

    DupBeginCutDownData _data;
    /// It waits while the window hides.
    CountedCountdown _countdown{*this};
};
