/*
 * Links the exchange's server messages, the model and the red dot on the welfare button. Counts
 * are fetched once the function is known to be open, and the model announces each update itself.
 * Changes in currency or the bag only ask for the dot again, since they alter what the player can
 * afford but not the counts. The smithy's answers are passed on untouched.
 */
#include "zelgame/exchange/ExchangeController.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/ExchangeProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/exchange/model/ExchangeModel.h"
#include "zelgame/exchange/view/ExchangeView.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareEvents.h"

void ExchangeController::init() {
    Controller::init();
    guardRequests(_exchanging, {CS_REQUEST_EXCHANGE::ID});
}

void ExchangeController::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler(&ExchangeController::onNewFuncOpen);
    addGlobalEventHandler<FuncOpenOpenedListInit>(&ExchangeController::onFuncOpenOpenedListInit);
    addGlobalEventHandler<UpdateCopper, UpdateGold, UpdateBindGold, UpdateHonor>(
        &ExchangeController::onAssetChangedRefreshRed);
    addGlobalEventHandler<BagRefresh>(&ExchangeController::onBagRefreshToRefreshRed);
}

void ExchangeController::backLogin() {
    getModel().reset();
}

void ExchangeController::openEnter() {
    if (!ExchangeModel::isOpen()) return TipController::get().showMsgOnNode("功能尚未开启");
    game().ui().open<ExchangeView>();
}

void ExchangeController::csExchangeInfo() {
    // The offers are rebuilt before the request, so that the counts, when they arrive, are
    // announced over a list that fits the player.
    getModel().initConfig();
    getModel().resetIgnoreExchangeTab();
    sendNetMsg(CS_EXCHANGE_INFO{});
}

void ExchangeController::onSCExchangeInfo(const SC_EXCHANGE_INFO& packet) {
    getModel().updateAllExchangeInfo(packet.list);
}

void ExchangeController::csRequestExchange(int id, int count) {
    // An entry whose last request is still unanswered is dropped here without a message.
    if (!_exchanging.take(id)) return;
    sendNetMsg(CS_REQUEST_EXCHANGE{.id = id, .count = count});
}

void ExchangeController::onSCRequestExchange(const SC_REQUEST_EXCHANGE& packet) {
    // Releases the entry, so that it can be exchanged again.
    _exchanging.release(packet.id);
    TipController::get().showMsgOnNode(lang(text::ExchangeSucceeded));
    // The answer's times replaces the stored count and is not added to it.
    getModel().updateExchangInfoAfterExchanged(packet.id, packet.times);
}

void ExchangeController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    // Covers an unlock during play; the handler of the opened list covers a function that is open
    // already.
    if (event.funcId == FuncId::Welfare_Exchange) csExchangeInfo();
}

void ExchangeController::onFuncOpenOpenedListInit() {
    if (ExchangeModel::isOpen()) csExchangeInfo();
}

void ExchangeController::onAssetChangedRefreshRed() {
    fireGlobalEvent(Event::WelfareEnterIconRed{});
}

void ExchangeController::onBagRefreshToRefreshRed() {
    fireGlobalEvent(Event::WelfareEnterIconRed{});
}

void ExchangeController::onSCRequestCombi(const SC_REQUEST_COMBI& packet) {
    ForgingController::get().getComposeMaterial(packet);
}

void ExchangeController::onSCRequestDazao(const SC_REQUEST_DAZAO& packet) {
    ForgingController::get().onSCRequestDazao(packet);
}

void ExchangeController::onSCReponseDazaoLog(const SC_REPONSE_DAZAO_LOG& packet) {
    ForgingController::get().onSCReponseDazaoLog(packet);
}
