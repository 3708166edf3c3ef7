// The merge double pay page: what the doubled first pay gives, or that it was had, and the way to the recharge.
#pragma once

#include "core/mvc/BaseView.h"
#include "core/ui/ViewArgs.h"
#include "layout/MergeDoublePayPanel.h"

class MergeDoublePayView : public View<layout::MergeDoublePayPanel> {
public:
    using View::View;

    void active(int tab, const ViewArg& sub = {});
    /// Leaving the page puts its red dot out for the rest of the login.
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
};
