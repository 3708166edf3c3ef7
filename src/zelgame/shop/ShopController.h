// The controller of the shops: it opens their windows, sends purchases, keeps the shop model and answers other
// features' questions about balances and affordability.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Callback.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

class ShopModel;
struct SC_AWAKEN_SHOP_BUY;
struct SC_AWAKEN_SHOP_PANEL;
struct SC_BUY_ITEM_INFO;
struct SC_CYCLE_SHOP_DATA;
struct SC_SALE_ITEM_LIST;
struct SC_SALE_SHOP_BUY;
struct SC_SHOP_BUY;
struct SC_SHOP_BUY_INFO;
struct SC_SHOP_BUY_INFO1;
struct SC_SHOP_DATA;
struct SC_SHOP_DISCOUNT;

class ShopController : public Controller<ShopController, ShopModel> {
public:
    ShopController();
    void backLogin() override;

    // Openers.
    /// `page` is a ShopDefine::ViewTab; the item's goods is selected.
    void openEnter(int page, std::optional<int> itemTid = {});
    void openEnter() override;
    /// False, and nothing opens, while companion awakening is locked.
    bool openPetAwakenShop(int argument = 0);
    void openActivityShop(int activityType);
    void fastBuyById(int itemTid, int payType, bool multi, float x = DEFAULT_FAST_BUY_X);

    // Purchases. A callback runs when the server has counted the purchase.
    void buyShopItem(int goodsId, std::int64_t count, Callback<> callback = {});
    void fastBuyShopItem(int itemTid, std::int64_t count, Callback<> callback = {});
    /// The same for a player's tap: nothing is sent while an earlier purchase waits for its answer.
    void buyShopItemOnce(int goodsId, std::int64_t count);
    void fastBuyShopItemOnce(int itemTid, std::int64_t count);

    // Balances.
    /// Whether bound gold, then gold, pay for so many as the server buys them, within the goods' limits.
    bool isCanBuy(int itemTid, std::int64_t count) const;
    /// The currency bar's kind over a tab; without one, over the tab of the open shop window.
    TopCurrencyConst::ExtraType getTopCurrencyType(std::optional<int> viewTab = {}) const;
    /// 0 for a currency without a balance here.
    std::int64_t getGoldByType(int payType) const;
    bool isMoneyEnough(int payType, std::int64_t amount) const;

    // The companion awakening shop.
    void reqRefreshAwakenShop(std::int64_t tokens);
    void reqAwakenShopBuy(int goodsId);
    bool isAwakenRequestPending() const { return _awakenLatch.isHeld(); }

    void onSCShopData(const SC_SHOP_DATA& packet);
    void onSCShopDiscount(const SC_SHOP_DISCOUNT& packet);
    void onSCShopBuy(const SC_SHOP_BUY& packet);
    void onSCShopBuyInfo(const SC_SHOP_BUY_INFO& packet);
    void onSCBuyItemInfo(const SC_BUY_ITEM_INFO& packet);
    void onSCSaleShopBuy(const SC_SALE_SHOP_BUY& packet);
    void onSCSaleItemList(const SC_SALE_ITEM_LIST& packet);
    void onSCShopBuyInfo1(const SC_SHOP_BUY_INFO1& packet);
    void onSCCycleShopData(const SC_CYCLE_SHOP_DATA& packet);
    void onSCAwakenShopPanel(const SC_AWAKEN_SHOP_PANEL& packet);
    void onSCAwakenShopBuy(const SC_AWAKEN_SHOP_BUY& packet);

    static constexpr float DEFAULT_FAST_BUY_X = 130;

private:
    void addAllGlobalEventHandler() override;
    void sendAwakenRefresh();
    void refreshShopWindow(bool withDetail);

    /// By goods id for a purchase, by item id for a quick buy.
    std::map<int, Callback<>> _purchaseCallbacks;
    bool _awakenRefreshSent = false;
    RequestLatch _buyLatch;
    RequestLatch _awakenLatch;
};
