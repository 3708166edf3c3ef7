// The controller of the festival activities.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class NewYearActivityModel;
struct SC_SEND_FESTIVAL_DRAW_PANEL;
struct SC_SEND_FESTIVAL_DRAW_LOG;
struct SC_FESTIVAL_DRAW;
struct SC_SHOW_FESTIVAL_DRAW;
struct SC_FESTIVAL_DRAW_AWARD;
struct SC_SEND_SHOP_INFO;
struct SC_UPDATE_SHOP_INFO;
struct SC_DISCOUNT_SHOP_INFO;
struct SC_DISCOUNT_SHOP_CART;
struct SC_DISCOUNT_SHOP_BUY;
struct SC_AA_REVELRY_ACHIEVE_CFG;
struct SC_AA_REVELRY_ACHIEVE;
struct SC_AA_REVELRY_ACHIEVE_AWARD;
struct SC_AA_REVELRY_TARGET_AWARD;
struct SC_AA_EXCHANGE_INFO;
struct SC_AA_EXCHANGE;

class NewYearActivityController : public Controller<NewYearActivityController, NewYearActivityModel> {
public:
    void openNewYearActivityView(int /*index*/) { notYetBuilt(); }
    void openLanternFestivalMainView(int /*index*/) { notYetBuilt(); }
    void openFireworksUseView() { notYetBuilt(); }
    bool getNewYearBtnIsShow() const { return notYetBuilt(false); }
    bool isNewYearBeastActivityOpen() const { return notYetBuilt(false); }
    /// A beast activity of any theme is open.
    bool isBeastActivityOpen() const { return notYetBuilt(false); }
    bool getNewYearActivityBtnIsShowRed() const { return notYetBuilt(false); }
    void onSCSendFestivalDrawPanel(const SC_SEND_FESTIVAL_DRAW_PANEL& /*packet*/) { notYetBuilt(); }
    void onSCSendFestivalDrawLog(const SC_SEND_FESTIVAL_DRAW_LOG& /*packet*/) { notYetBuilt(); }
    void onSCFestivalDraw(const SC_FESTIVAL_DRAW& /*packet*/) { notYetBuilt(); }
    void onSCShowFestivalDraw(const SC_SHOW_FESTIVAL_DRAW& /*packet*/) { notYetBuilt(); }
    void onSCFestivalDrawAward(const SC_FESTIVAL_DRAW_AWARD& /*packet*/) { notYetBuilt(); }
    void onSCSendShopInfo(const SC_SEND_SHOP_INFO& /*packet*/) { notYetBuilt(); }
    void onSCUpdateShopInfo(const SC_UPDATE_SHOP_INFO& /*packet*/) { notYetBuilt(); }
    void onSCDiscountShopInfo(const SC_DISCOUNT_SHOP_INFO& /*packet*/) { notYetBuilt(); }
    void onSCDiscountShopCart(const SC_DISCOUNT_SHOP_CART& /*packet*/) { notYetBuilt(); }
    void onSCDiscountShopBuy(const SC_DISCOUNT_SHOP_BUY& /*packet*/) { notYetBuilt(); }
    void onSCAaRevelryAchieveCfg(const SC_AA_REVELRY_ACHIEVE_CFG& /*packet*/) { notYetBuilt(); }
    void onSCAaRevelryAchieve(const SC_AA_REVELRY_ACHIEVE& /*packet*/) { notYetBuilt(); }
    void onSCAaRevelryAchieveAward(const SC_AA_REVELRY_ACHIEVE_AWARD& /*packet*/) { notYetBuilt(); }
    void onSCAaRevelryTargetAward(const SC_AA_REVELRY_TARGET_AWARD& /*packet*/) { notYetBuilt(); }
    void onSCAaExchangeInfo(const SC_AA_EXCHANGE_INFO& /*packet*/) { notYetBuilt(); }
    void onSCAaExchange(const SC_AA_EXCHANGE& /*packet*/) { notYetBuilt(); }
};
