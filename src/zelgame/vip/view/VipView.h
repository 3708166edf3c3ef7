// The VIP window: the player's progress, and for each level its privileges and its award.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Vip.h"

class VipView : public View<layout::Vip> {
public:
    using View::View;

    void active(int level = 1) { showLevel(level); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showLevel(int level);
    void refresh();
    void showProgress();
    void showPrivileges();

    int _level = 1;
};
