/*
 * Links the recharge window, the payment platform and the server's recharge packets. The goods
 * list is asked for when the game starts and again when the window opens; the answer is stored in
 * the model before an event tells the views to redraw. Orders leave through startOrder, which
 * hands the goods to WebUtil. A tap on a goods also takes _payLatch, and the SdkPayAnswer event
 * releases it, so a second tap is dropped while the first payment is unanswered.
 */
#include "zelgame/charge/ChargeController.h"

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/sdk/PayGoods.h"
#include "core/sdk/Sdk.h"
#include "core/sdk/SdkEvents.h"
#include "core/ui/UI.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/ChargeProtocol.h"
#include "zelgame/charge/ChargeEvents.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/charge/view/ChargeView.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"

namespace {

PayGoods payGoodsOf(const PayGoodsRecord& goods) {
    return {.item_id = goods.item_id,
            .item_name = goods.item_name,
            .amount = parseInteger(goods.amount).value_or(0),
            .money_type = goods.money_type};
}

bool isSdkLogin() {
    return Sdk::get().Info.getUserSdkInfo().isSdkLogin;
}

}  // namespace

void ChargeController::init() {
    Controller::init();
    // The platform, not the game server, answers a payment.
    guardRequests(_payLatch, {});
    game().hooks().openCharge = {this, [this] { openEnter(); }};
}

void ChargeController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::SdkPayAnswer>([this] { _payLatch.release(); });
}

void ChargeController::gameStartCallback() {
    csPayGoodsList();
}

void ChargeController::backLogin() {
    // Leaves nothing of one account's goods and purchases for the next login.
    getModel().clearData();
}

void ChargeController::openEnter() {
    csPayGoodsList();
    game().ui().open<ChargeView>();
}

void ChargeController::csPayGoodsList() {
    sendNetMsg(CS_PAY_GOODS_LIST{});
}

void ChargeController::fastCharge(std::int64_t missingGold) {
    const auto chosen = ChargeRules::chooseFastCharge(getModel().getGoodsList(), missingGold);
    if (!chosen) return;
    if (isSdkLogin()) return startOrder(*chosen);
    log_debug("recharge goods {} chosen for {} gold", chosen->item_id, missingGold);
    // Without an SDK login no order is placed, and a tip names the price instead: an amount of 600
    // reads as 6 yuan. A chosen goods has an amount that parses, so the fallback 0 doesn't show.
    TipController::get().showMsgOnNode("跳转充值" + numberText(ChargeRules::yuanOf(*chosen).value_or(0)) + "元");
}

void ChargeController::payForGoods(const PayGoodsRecord& goods) {
    // The login is tested first, because a latch taken without an order would wait for an answer
    // that doesn't come.
    if (!isSdkLogin() || !_payLatch.take()) return;
    startOrder(goods);
}

void ChargeController::startOrder(const PayGoodsRecord& goods) {
    WebUtil::get().requestPayGoods(payGoodsOf(goods));
}

std::pair<std::string, std::string> ChargeController::getMergeBulletinMsg() const {
    const auto [title, message] = getModel().getMergerBulletinInfo();
    return {title.value_or(""), message.value_or("")};
}

bool ChargeController::checkMergeBulletin() const {
    const auto [title, message] = getModel().getMergerBulletinInfo();
    // The texts are unset until a bulletin arrives and after clearData; an empty text that did
    // arrive counts as present.
    if (!title || !message) return false;
    return !MergeActivityController::get().isOpen();
}

void ChargeController::onSCPayGoodsList(const SC_PAY_GOODS_LIST& packet) {
    getModel().initData(packet.goods, game().config().GoodsListTag);
    fireGlobalEvent(Event::UpdateGoodsList{});
}

void ChargeController::onSCClearPayGoodsList(const SC_CLEAR_PAY_GOODS_LIST&) {
    getModel().clearData();
}

void ChargeController::onSCHasPaidGoods(const SC_HAS_PAID_GOODS& packet) {
    getModel().initHasPaidGoods(packet.item_ids);
    fireGlobalEvent(Event::UpdateHasPaidGoodsList{});
}

void ChargeController::onSCMergeBulletin(const SC_MERGE_BULLETIN& packet) {
    getModel().updateMergeBulletin(packet.title, packet.message);
    fireGlobalEvent(Event::RefreshMergeBulletin{});
}

void ChargeController::onSCUpdateBulletin(const SC_UPDATE_BULLETIN& packet) {
    WelfareController::get().onSCUpdateBulletin(packet);
}
