// The character before and after a change of sex, and what the change costs.
#pragma once

#include "core/ui/WidgetFigure.h"
#include "layout/ChangeSex.h"
#include "zelgame/common/frames/FramedView.h"

class ChangeSexView : public UnFullScreenViewMaster<layout::ChangeSex> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void refreshCost();

    WidgetFigure _before{_ui.wtModelLeft};
    WidgetFigure _after{_ui.wtModelRight};
};
