// The controller of the activities that the server configures.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class OperateActivityModel;
struct SC_ADMIN_ACTIVITY_INFO;
struct SC_ADMIN_ACTIVITY_STATE_UP;
struct SC_SALE_ITEM_LIST;
struct SC_SHOP_BUY_INFO1;

class OperateActivityController : public Controller<OperateActivityController, OperateActivityModel> {
public:
    void backLogin() override;

    int getCurOpenedThemeType() const;

    void onSCAdminActivityInfo(const SC_ADMIN_ACTIVITY_INFO& packet);
    void onSCAdminActivityStateUp(const SC_ADMIN_ACTIVITY_STATE_UP& packet);
    /// The limited sale's items and purchases, which reach the shop's protocol.
    void onSCSaleItemList(const SC_SALE_ITEM_LIST&) { notYetBuilt(); }
    void onSCShopBuyInfo1(const SC_SHOP_BUY_INFO1&) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
};
