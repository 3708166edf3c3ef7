// The controller of the shops.
#pragma once

#include <cstdint>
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
    /// Whether the player has the gold for so many.
    bool isCanBuy(int /*itemTid*/, std::int64_t /*count*/) const { return notYetBuilt(true); }
    void openPetAwakenShop() { notYetBuilt(); }
    void onSCAwakenShopPanel(const SC_AWAKEN_SHOP_PANEL&) { notYetBuilt(); }
    void onSCAwakenShopBuy(const SC_AWAKEN_SHOP_BUY&) { notYetBuilt(); }
};
