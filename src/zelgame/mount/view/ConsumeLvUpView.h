// The result of a step gained by the mount or the wings: the new step's figure, name and level, and its power and
// attributes with what they rose by.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/MountsLevelup.h"
#include "zelgame/common/FigureShow.h"
#include "zelgame/common/StepUpResult.h"
#include "zelgame/mount/model/vo/mountVo.h"

class ConsumeLvUpView : public View<layout::MountsLevelup> {
public:
    using View::View;

    /// The record as it was before the step was gained.
    void active(mountVo oldInfo);
    void deactive() override;

private:
    void bindAllEvents() override;
    void onShow() override;
    void showAttributes();
    void showFigure();
    void showName();
    void runGuideHook();

    StepUpResult _result{_ui.Panel.result};
    mountVo oldInfo;
    ShownFigure _figure;
};
