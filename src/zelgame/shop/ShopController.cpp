/*
 * Sends the shops' requests and turns the answers into model changes, events and messages.
 * _buyLatch holds back a second tap on a purchase, and _awakenLatch does so for the awakening
 * shop; the answering packets release them. A purchase's callback waits in _purchaseCallbacks
 * until onSCShopBuy() takes it out. The handlers bring ShopModel up to date before they tell the
 * windows, which then read the new state.
 */
#include "zelgame/shop/ShopController.h"

#include "core/GameMode.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "protocol/PetProtocol.h"
#include "protocol/ShopProtocol.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/MakeUpPurchase.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/shop/view/FastBuyView.h"
#include "zelgame/shop/view/ShopView.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ShopDefine;

// The answers of an awakening purchase.
constexpr int AWAKEN_BOUGHT = 0;
constexpr int AWAKEN_CLOSED = 1;
constexpr int AWAKEN_GOLD_SHORT = 4;
constexpr int AWAKEN_BIND_GOLD_SHORT = 5;
constexpr int AWAKEN_SOUL_SHORT = 6;

constexpr const char* AWAKEN_REFRESH_KEY = "petawakeshoprefresh";

void tell(const std::string& message) {
    TipController::get().showMsgOnNode(message);
}

}  // namespace

ShopController::ShopController() {
    // Both kinds of purchase share one latch, so a quick buy that waits for its answer also holds
    // back a tap in the shop window.
    guardRequests(_buyLatch, {CS_SHOP_BUY::ID, CS_QUICK_SHOP_BUY::ID});
    // Refresh and purchase exclude each other, which keeps a purchase from being sent while the
    // stock it was picked from is being replaced.
    guardRequests(_awakenLatch, {CS_AWAKEN_SHOP_BUY::ID, CS_AWAKEN_SHOP_REFRESH::ID});
    // A refused refresh leaves the stock as it was: the next stock that comes is no refresh of the player's.
    whenRequestsFreed({CS_AWAKEN_SHOP_REFRESH::ID}, {this, [this] { _awakenRefreshSent = false; }});
}

void ShopController::addAllGlobalEventHandler() {
    // The dot of a tab depends on whether its currency pays for some goods, so a changed balance
    // means working it out again.
    addGlobalEventHandler<Event::UpdateFeats>([] { getModel().updateTabRedFlag(ViewTab::Feats); });
    addGlobalEventHandler<Event::UpdateForceFeats>([] { getModel().updateTabRedFlag(ViewTab::ForceFeats); });
}

// Waiting callbacks are dropped without being run: an answer of the next session must not set off
// what an earlier one left behind.
void ShopController::backLogin() {
    getModel().clear();
    _purchaseCallbacks.clear();
    _awakenRefreshSent = false;
}

// ---- Openers

void ShopController::openEnter(int page, std::optional<int> itemTid) {
    // The rank tab is listed only while the model holds activity goods, so opening it without them
    // ends in a message.
    if (page == ViewTab::ActivityRank && !getModel().isActivityShopOpen()) return tell(lang(text::ShopRankClosed));
    game().ui().open<ShopView>(std::optional<int>(page), itemTid);
    fireGlobalEvent(Event::UpdateShopTop{0});
}

void ShopController::openEnter() {
    game().ui().open<ShopView>(std::optional<int>(), std::optional<int>());
    fireGlobalEvent(Event::UpdateShopTop{0});
}

bool ShopController::openPetAwakenShop(int argument) {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PetAwaken, true)) return false;
    if (game().ui().isOpened("PetViewMaster")) {
        game().ui().close("PetViewMaster");
        // Set only when the pet window was really closed here, so that the flag stands for a
        // window to bring back.
        getModel().setReOpenAwakenViewFlag(true);
    }
    game().ui().open("PetAwakingShopView", nullptr, {argument});
    return true;
}

void ShopController::openActivityShop(int activityType) {
    game().ui().open("ActivityShopView", nullptr, {activityType});
}

void ShopController::fastBuyById(int itemTid, int payType, bool multi, float x) {
    if (const auto view = game().ui().open<FastBuyView>(itemTid, payType, multi)) view->setPositionX(x);
}

// ---- Purchases

void ShopController::buyShopItem(int goodsId, std::int64_t count, Callback<> callback) {
    if (count <= 0) return;
    const ShopGoods goods = getModel().getGoodsByGoodsId(goodsId);
    // Both checks come before the callback is stored, so none stays behind for a purchase that was
    // never sent.
    if (!goods) return log_warn("the shop holds no goods {} to buy", goodsId);
    // One callback is kept for each goods: a second purchase of it before the answer replaces the
    // first one's callback.
    _purchaseCallbacks[goodsId] = std::move(callback);
    log_debug("buying goods {}", goodsId);
    sendNetMsg(CS_SHOP_BUY{.goods_id = goodsId, .item_id = goods->getId(), .count = static_cast<int>(count)});
}

void ShopController::fastBuyShopItem(int itemTid, std::int64_t count, Callback<> callback) {
    if (count <= 0) return;
    _purchaseCallbacks[itemTid] = std::move(callback);
    sendNetMsg(CS_QUICK_SHOP_BUY{.item_id = itemTid, .count = static_cast<int>(count)});
}

void ShopController::buyShopItemOnce(int goodsId, std::int64_t count) {
    // The latch is taken last. Taken before the other checks, it would stay held by a purchase
    // that is then not sent and has no answer to release it.
    if (count <= 0 || !getModel().getGoodsByGoodsId(goodsId) || !_buyLatch.take()) return;
    buyShopItem(goodsId, count);
}

void ShopController::fastBuyShopItemOnce(int itemTid, std::int64_t count) {
    // As above, the count is checked before the latch is taken.
    if (count <= 0 || !_buyLatch.take()) return;
    fastBuyShopItem(itemTid, count);
}

// ---- Balances

bool ShopController::isCanBuy(int itemTid, std::int64_t count) const {
    // A count below 1 is affordable, because then nothing is missing and the purchase counts as
    // paid.
    return MakeUpPurchase::of(itemTid, count).isPaid();
}

TopCurrencyConst::ExtraType ShopController::getTopCurrencyType(std::optional<int> viewTab) const {
    // Without a tab and without an open shop window the result is Copper, as it is for a tab that
    // is not in the table.
    if (!viewTab) {
        if (const auto view = game().ui().getOpenedUI<ShopView>()) viewTab = view->getSelectedTab();
    }
    const TabView* tab = viewTab ? findTabView(*viewTab) : nullptr;
    return tab ? tab->topIconType : TopCurrencyConst::ExtraType::Copper;
}

std::int64_t ShopController::getGoldByType(int payType) const {
    const Currency* currency = findCurrency(payType);
    return currency && currency->balance ? currency->balance() : 0;
}

// Differs from comparing getGoldByType() with the amount: a currency without a balance is never
// enough, even for an amount of 0.
bool ShopController::isMoneyEnough(int payType, std::int64_t amount) const {
    const Currency* currency = findCurrency(payType);
    return currency && currency->balance && currency->balance() >= amount;
}

// ---- The awakening shop

void ShopController::reqRefreshAwakenShop(std::int64_t tokens) {
    const ShopModel& model = getModel();
    // A free refresh or a token needs no question. With 0 free refreshes, 0 tokens and a price of
    // 50, the player is asked first.
    if (model.getPetAwakenFreeNum() > 0 || tokens > 0) return sendAwakenRefresh();
    const std::int64_t price = model.getPetAwakenRefreshGold();
    TipController::get().showConfirmWithNomoreHint(AWAKEN_REFRESH_KEY, lang(text::AwakenShopRefreshAsk, price),
                                                   {this, [this, price] {
                                                        // The balance is read when the player agrees, not
                                                        // when the question opens, since it may change in
                                                        // between. The price stays the one shown in the
                                                        // question: at 50 with 40 gold left, nothing is
                                                        // sent.
                                                        if (getGoldByType(PayType::Gold) < price)
                                                            return UIUtil::openGoldNotEnoughTipsView();
                                                        sendAwakenRefresh();
                                                    }});
}

void ShopController::sendAwakenRefresh() {
    if (!_awakenLatch.take()) return;
    // Marks the next panel as the answer to the player's own refresh. It is set only once the
    // latch is taken, so a tap that is held back changes nothing.
    _awakenRefreshSent = true;
    sendNetMsg(CS_AWAKEN_SHOP_REFRESH{});
}

void ShopController::reqAwakenShopBuy(int goodsId) {
    if (!_awakenLatch.take()) return;
    sendNetMsg(CS_AWAKEN_SHOP_BUY{.goods_id = goodsId});
}

// ---- Packets

void ShopController::onSCShopData(const SC_SHOP_DATA& packet) {
    // The model is filled before the event, so windows that redraw on it read the new list.
    getModel().initShopModelByNetData(packet.goods);
    fireGlobalEvent(Event::UpdateShopView{});
}

void ShopController::onSCShopDiscount(const SC_SHOP_DISCOUNT& packet) {
    getModel().updateShopDataByNet(packet.discounts);
    refreshShopWindow(true);
}

void ShopController::onSCShopBuy(const SC_SHOP_BUY& packet) {
    // Released before the early returns below, so that a refused purchase frees the next tap as
    // well.
    _buyLatch.release();
    // The callback leaves the map before it runs. If it buys the same goods again, its new entry
    // is not erased by this answer.
    Callback<> callback = std::exchange(_purchaseCallbacks[packet.goods_id], {});
    _purchaseCallbacks.erase(packet.goods_id);
    // A result of 0 is a refusal: the callback taken out above is dropped without running.
    if (packet.result == 0) return;
    // The new count is stored first, so that the callback and the event's listeners already see
    // the limit that is left.
    getModel().setLimitCount(packet.goods_id, packet.bought);
    const ShopGoods goods = getModel().getGoodsByGoodsId(packet.goods_id);
    if (!goods) return;
    callback();
    fireGlobalEvent(Event::UpdateGoodsLimit{});
    TipController::get().showGetMsgByCount(lang(text::ShopBought), goods->getId(), packet.received);
}

void ShopController::onSCShopBuyInfo(const SC_SHOP_BUY_INFO& packet) {
    ShopModel& model = getModel();
    // The counts start again from 0, so a goods that the packet does not name ends up as not
    // bought. The named ones get their numbers next.
    model.resetBuyCount();
    model.setLimitCounts(packet.bought);
    // With nothing bought, no goods needs its place at the back for being sold out, and the lists
    // return to their plain order.
    if (packet.bought.empty()) model.retsetAllList();
    refreshShopWindow(true);
}

void ShopController::refreshShopWindow(bool withDetail) {
    if (const auto view = game().ui().getOpenedUI<ShopView>()) view->refreshGoods(withDetail);
}

void ShopController::onSCBuyItemInfo(const SC_BUY_ITEM_INFO& packet) {
    const auto item = conf(table::item_data).find(packet.item_id);
    // Without a table row there is no name or description to report, so the purchase is not passed
    // on.
    if (!item) return;
    Sdk::get().User.notifyGoldChange({.buygold = packet.gold_spent,
                                      .buybindgold = packet.bind_gold_spent,
                                      .leftgold = packet.gold_left,
                                      .leftbindgold = packet.bind_gold_left,
                                      .buycount = static_cast<int>(packet.count),
                                      .itemname = item->name,
                                      .desc = item->itemdes});
}

void ShopController::onSCSaleShopBuy(const SC_SALE_SHOP_BUY& packet) {
    if (packet.flag == 1) tell(gotItemsText(packet.item_id, packet.count));
}

void ShopController::onSCSaleItemList(const SC_SALE_ITEM_LIST& packet) {
    OperateActivityController::get().onSCSaleItemList(packet);
}

void ShopController::onSCShopBuyInfo1(const SC_SHOP_BUY_INFO1& packet) {
    OperateActivityController::get().onSCShopBuyInfo1(packet);
}

// Only the arrival of the packet matters here; its content is not read.
void ShopController::onSCCycleShopData(const SC_CYCLE_SHOP_DATA&) {
    getModel().initActivityShopDataByNet();
}

void ShopController::onSCAwakenShopPanel(const SC_AWAKEN_SHOP_PANEL& packet) {
    _awakenLatch.release();
    // Reading the flag also clears it, so a panel that comes without a refresh by the player
    // replaces the stock without a message.
    if (std::exchange(_awakenRefreshSent, false)) tell(lang(text::AwakenShopRefreshed));
    getModel().initAwakenShopData(packet.free_left, packet.free_total, packet.refresh_gold, packet.goods);
}

void ShopController::onSCAwakenShopBuy(const SC_AWAKEN_SHOP_BUY& packet) {
    _awakenLatch.release();
    switch (packet.result) {
        // The model itself shows the message for the bought goods and fires the event.
        case AWAKEN_BOUGHT: return getModel().setAwakenShopBuyed(packet.goods_id);
        case AWAKEN_CLOSED: return tell(lang(text::ActivityClosed));
        case AWAKEN_GOLD_SHORT: return UIUtil::openGoldNotEnoughTipsView();
        // After the message the player is led on to the link of the missing currency.
        case AWAKEN_BIND_GOLD_SHORT: tell(lang(text::ShopBindGoldShort)); return payIconLink(PayType::BindGold);
        case AWAKEN_SOUL_SHORT: tell(lang(text::AwakenShopSoulShort)); return payIconLink(PayType::PetAwake);
        // Other results, such as 2 or 3, only release the latch.
        default: return;
    }
}
