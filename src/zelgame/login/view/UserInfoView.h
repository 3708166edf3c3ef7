// The account entry of builds that do not log in through a phone platform.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Login.h"

class UserInfoView : public View<layout::Login> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void onSure();
};
