// The shop of one activity: its goods and the detail panel of the shop window, without tabs, timer or safety lock.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ActivityMall.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/view/ShopPanels.h"

class ActivityShopView : public View<layout::ActivityMall> {
public:
    using View::View;

    void active(int activityType);
    void deactive() override { _detail.stop(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onGoodsAdd(const zel::ItemEvent& event);
    void selectGoods(int index);
    const ShopGoodsList& goods() const;

    int _activityType = 0;
    int _goodsIndex = 0;
    ShopDetailPanel _detail{_ui.detail, {.isActivityShop = true}};
};
