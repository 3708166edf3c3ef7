// A small panel for the main task of a story chapter, with how far the chapter has come. It stands in the place of
// the task trace, which it hides while it is open.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TaskNewbeing.h"

class HudGuideTaskView : public View<layout::TaskNewbeing> {
public:
    using View::View;

    void active();
    void deactive() override;
    void toggle();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    /// A main task outside the chapters leaves it as it was.
    void updateTask();
    void slide(float progress);
    static void showTrace(bool isShown);

    bool _show = true;
};
