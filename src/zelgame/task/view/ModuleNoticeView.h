// The windows that describe the function which opens next.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/FunctionAnnounceReborn.h"
#include "layout/FunctionAnnounceTips.h"

class ModuleNoticeView : public View<layout::FunctionAnnounceTips> {
public:
    using View::View;

    // Tells the player and closes when the model has no notice to show.
    void active();

private:
    void bindAllEvents() override { bindEvent(_ui.wtTips.btnClose, &ModuleNoticeView::close); }

    // The effect now on the stage, 0 for none. It is kept between calls so that the next active()
    // can remove it.
    int _effectId = 0;
};

class ReBornNoticeView : public View<layout::FunctionAnnounceReborn> {
public:
    using View::View;

private:
    void bindAllEvents() override { bindEvent(_ui.btn_close, &ReBornNoticeView::close); }
    void onCreate() override;
};
