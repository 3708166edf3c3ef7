// The login bulletins, one a tab.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Notice.h"
#include "zelgame/login/model/LoginModel.h"

class LoginNoticeView : public View<layout::Notice> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void onTabAdd(const zel::ItemEvent& event);
    void select(int tab);

    std::vector<LoginBulletin> _bulletins;
    /// From 1; 0 for none.
    int _curSelectedIdx = 0;
};
