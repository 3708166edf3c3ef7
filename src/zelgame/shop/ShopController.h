// The controller of the shops.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

class ShopModel;
struct SC_AWAKEN_SHOP_BUY;
struct SC_AWAKEN_SHOP_PANEL;

class ShopController : public Controller<ShopController, ShopModel> {
public:
    /// What the currency bar shows over the tab that is open.
    TopCurrencyConst::ExtraType getTopCurrencyType() const { return notYetBuilt(TopCurrencyConst::ExtraType::Copper); }
    void openEnter(int /*page*/, std::optional<int> /*itemTid*/ = {}) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void openPetAwakenShop() { notYetBuilt(); }
    void onSCAwakenShopPanel(const SC_AWAKEN_SHOP_PANEL&) { notYetBuilt(); }
    void onSCAwakenShopBuy(const SC_AWAKEN_SHOP_BUY&) { notYetBuilt(); }
};
