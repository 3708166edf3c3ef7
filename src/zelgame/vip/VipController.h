// The controller of the player's VIP level. Its packets come with the player protocol.
#pragma once

#include "core/mvc/BaseController.h"

class VipModel;

class VipController : public Controller<VipController, VipModel> {
public:
    void openEnter() override { openEnter(getVipLv()); }
    /// Opens the VIP window on a level's page.
    void openEnter(int level);
    void backLogin() override;

    void requestOnceAward(int level);
    void requestWeekAward();

    int getVipLv() const;
};
