// The recharge window: the player's VIP progress and the goods that real money buys, the last goods first.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Charge.h"
#include "layout/ServerMergerAnnounce.h"
#include "zelgame/common/frames/FramedView.h"

class ChargeView : public UnFullScreenViewMaster<layout::Charge> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCloseClicked() override;
    void refreshVip();
    void refreshGoods();
    void onRowAdd(const zel::ItemEvent& event);
    void onVipClicked();
};

/// The bulletin of a server merge.
class MergeBulletinView : public View<layout::ServerMergerAnnounce> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};
