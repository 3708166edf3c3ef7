/*
 * Passes the fund's claims and purchase to the server and writes the answers into the model. Each
 * answer changes the model before its event is fired, because the window redraws from the model
 * when the event reaches it. Claims go through latches, and a purchase reaches payment only after
 * the server has allowed it.
 */
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"

#include <algorithm>

#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "protocol/ExtraterritorialInvestProtocol.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestEvents.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/extraterritorialInvest/view/ExtraterritorialInvestView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr const char* FUND_GOODS = "outside_funds";
constexpr int MAY_BUY = 1;

}  // namespace

// A refused claim frees them, as a resume and a return to login do.
ExtraterritorialInvestController::ExtraterritorialInvestController() {
    guardRequests(_dayClaims, {CS_OUTSIDE_FUNDS_AWARD::ID});
    guardRequests(_onceClaim, {CS_OUTSIDE_FUNDS_ONCE_AWARD::ID});
}

void ExtraterritorialInvestController::backLogin() {
    getModel().clearData();
}

void ExtraterritorialInvestController::openEnter() {
    game().ui().open<ExtraterritorialInvestView>();
}

// Each day has its own latch: a second tap on day 3 is dropped while the first is in flight, but
// day 4 can still be claimed.
void ExtraterritorialInvestController::reqOutsideFundsAward(int day) {
    if (!_dayClaims.take(day)) return;
    sendNetMsg(CS_OUTSIDE_FUNDS_AWARD{.day = day});
}

void ExtraterritorialInvestController::reqOutsideFundsOnceAward() {
    // There is just one such award, so the fixed key 0 serves for both take and release.
    if (!_onceClaim.take(0)) return;
    sendNetMsg(CS_OUTSIDE_FUNDS_ONCE_AWARD{});
}

void ExtraterritorialInvestController::reqCheckBuyOutsideFunds() {
    sendNetMsg(CS_CHECK_BUY_OUTSIDE_FUNDS{});
}

void ExtraterritorialInvestController::onSCOutsideFundsPanel(const SC_OUTSIDE_FUNDS_PANEL& packet) {
    // The model fires the panel's event itself, so none is fired here.
    getModel().initPanelInfo(packet.last_buy_time, packet.once_flag == 1, packet.received_days);
}

void ExtraterritorialInvestController::onSCOutsideFundsAwardReturn(const SC_OUTSIDE_FUNDS_AWARD_RETURN& packet) {
    _dayClaims.release(packet.day);
    getModel().setReceiveId(packet.day, true);
    fireGlobalEvent(Event::UpdataOutsideFundsAward{});
}

void ExtraterritorialInvestController::onSCOutsideFundsOnceAwardReturn(const SC_OUTSIDE_FUNDS_ONCE_AWARD_RETURN&) {
    _onceClaim.release(0);
    getModel().setHasReceiveAward(true);
    fireGlobalEvent(Event::UpdateOutsideOnceAward{});
}

void ExtraterritorialInvestController::onSCCheckBuyOutsideFundsReturn(const SC_CHECK_BUY_OUTSIDE_FUNDS_RETURN& packet) {
    if (packet.result != MAY_BUY) return TipController::get().showMsgOnNode("无法购买");
    // Without a platform login the purchase ends here, with no message.
    if (!Sdk::get().Info.getUserSdkInfo().isSdkLogin) return;
    const auto& goods = ChargeController::getModel().getGoodsList();
    // The fund is found among the charge goods by its attr1, not by an id or position.
    const auto fund = std::ranges::find(goods, FUND_GOODS, &PayGoodsRecord::attr1);
    if (fund == goods.end()) return TipController::get().showMsgOnNode("找不到此商品");
    ChargeController::get().payForGoods(*fund);
}
