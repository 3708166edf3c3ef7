/*
 * Passes operate activity packets to the model and the player's claims and purchases to the
 * server. A claim first takes a latch for its id and index, and the server's answer releases that
 * latch before the model marks the award. The model holds the activity data; the controller itself
 * keeps only the two sets of latches.
 */
#include "zelgame/operateactivity/OperateActivityController.h"

#include "core/ui/UI.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/view/OperateActivityView.h"
#include "zelgame/tip/TipController.h"

// A refused claim frees the rebate's rows again, as a resume and a return to login do.
OperateActivityController::OperateActivityController() {
    // Pay and cost claims have separate latches, so the same id and index in one does not block
    // the other.
    guardRequests(_payClaims, {CS_FETCH_PAY_FEEDBACK::ID});
    guardRequests(_costClaims, {CS_FETCH_CONSUME_FEEDBACK::ID});
}

void OperateActivityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PlayerLevel>(&OperateActivityController::onPlayerLevel);
}

void OperateActivityController::onPlayerLevel() {
    // Other level changes stop here, so the two events are not fired at every level gained.
    if (!getModel().isCurLvJustEqualOpenLv()) return;
    fireGlobalEvent(Event::OperateActivityInfoInit{});
    fireGlobalEvent(Event::OperateActivityEnterVisible{});
}

void OperateActivityController::backLogin() {
    getModel().clearData();
}

bool OperateActivityController::isOpen() const {
    return getModel().isOpen();
}

void OperateActivityController::openEnter(std::optional<int> tab) {
    if (isOpen()) {
        game().ui().open<OperateActivityView>(tab);
        return;
    }
    // With nothing open, the player gets the model's hint about the earliest activity, or no
    // message when it has none.
    if (const auto tips = getModel().findEarliestOpenActivityTips()) TipController::get().showMsgOnNode(*tips);
}

int OperateActivityController::getCurOpenedThemeType() const {
    return getModel().getCurOpenedThemeType();
}

void OperateActivityController::csGetAccPayAward(int id, int index) {
    // A second press on the same row is dropped while the first is unanswered; other rows have
    // their own keys and can still be claimed.
    if (!_payClaims.take(RequestLatches::keyOf(id, index))) return;
    sendNetMsg(CS_FETCH_PAY_FEEDBACK{.id = id, .index = index});
}

void OperateActivityController::csGetAccCostAward(int id, int index) {
    if (!_costClaims.take(RequestLatches::keyOf(id, index))) return;
    sendNetMsg(CS_FETCH_CONSUME_FEEDBACK{.id = id, .index = index});
}

// No latch is taken here, so each call sends a purchase.
void OperateActivityController::csLimitSaleBuy(int id, int cycle, int saleId) {
    sendNetMsg(CS_LIMIT_SALE_BUY{.record_id = id, .cycle = cycle, .id = saleId});
}

void OperateActivityController::onSCAdminActivityInfo(const SC_ADMIN_ACTIVITY_INFO& packet) {
    getModel().initAllOperateActivityInfo(packet.list);
}

void OperateActivityController::onSCAdminActivityStateUp(const SC_ADMIN_ACTIVITY_STATE_UP& packet) {
    getModel().updateOperateActivityState(packet.info);
}

void OperateActivityController::onSCPayFeedback(const SC_PAY_FEEDBACK& packet) {
    getModel().initAccPayInfo(packet.id, packet.cur_val, packet.rows);
}

void OperateActivityController::onSCFetchPayFeedback(const SC_FETCH_PAY_FEEDBACK& packet) {
    // The key must be built from the same pair as in csGetAccPayAward, or the row would stay
    // locked after its answer.
    _payClaims.release(RequestLatches::keyOf(packet.id, packet.index));
    getModel().afterGetAccPayAward(packet.id, packet.index);
}

void OperateActivityController::onSCConsumeFeedback(const SC_CONSUME_FEEDBACK& packet) {
    getModel().initAccCostInfo(packet.id, packet.cur_val, packet.rows);
}

void OperateActivityController::onSCFetchConsumeFeedback(const SC_FETCH_CONSUME_FEEDBACK& packet) {
    _costClaims.release(RequestLatches::keyOf(packet.id, packet.index));
    getModel().afterGetAccCostAward(packet.id, packet.index);
}

void OperateActivityController::onSCSaleItemList(const SC_SALE_ITEM_LIST& packet) {
    getModel().initLimitBuyInfo(packet.record_id, packet.items);
}

void OperateActivityController::onSCShopBuyInfo1(const SC_SHOP_BUY_INFO1& packet) {
    // No activity id goes along, unlike with the sale list above, so the model has only the bought
    // data to work from.
    getModel().limitBuyFeedBack(packet.bought);
}
