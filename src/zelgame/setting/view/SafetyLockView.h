// Asks for the safety password. The server's answer closes it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/SafetyLock.h"

class SafetyLockView : public View<layout::SafetyLock> {
public:
    using View::View;

    void active() { _ui.ebLockPwd->setText(""); }
    void deactive() override { _ui.ebLockPwd->setText(""); }

private:
    void bindAllEvents() override;
    void onSure();
};
