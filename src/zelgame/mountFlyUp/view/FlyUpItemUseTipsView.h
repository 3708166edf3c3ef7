// The prompt of a step-jump item: the step it raises, where the item is had, and the button to use it or go for it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TipsUpdate.h"

class FlyUpItemUseTipsView : public View<layout::TipsUpdate> {
public:
    using View::View;

    void active(int btnType, int tid, int step);
    void deactive() override;

private:
    void bindAllEvents() override;
    void onGoAndCheck();

    int _btnType = 0;
    int _tid = 0;
};
