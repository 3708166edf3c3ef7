/*
 * Gates the way into the girl box and the super box, and carries packets between the server and
 * the model. An open call checks the function flags where they apply and skips a window that is
 * already open. Draws and re-rolls must first take a latch in the model; the matching reply goes
 * to the model, which releases it and stores the result. Replies that can change the red dot then
 * fire an event for it, after the model has been updated.
 */
#include "zelgame/beautyLottery/BeautyLotteryController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "protocol/DrawProtocol.h"
#include "texts/beautyLottery.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/BeautyLotteryDrawAwardView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryLogView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/SuperLotteryView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/tip/TipController.h"

namespace {

UI& lotteryUi() {
    return game().ui();
}

}  // namespace

// After a resume the server sends the panels again; nothing is drawn again by itself.
BeautyLotteryController::BeautyLotteryController() {
    // Pairs each latch with the id of the one request it guards. The latches belong to the model,
    // not to a window, so closing a window does not free them.
    BeautyLotteryModel& model = getModel();
    guardRequests(model.girlDrawLatch(), {CS_BEAUTY_BOX_LOTTERY::ID});
    guardRequests(model.superDrawLatch(), {CS_SUPER_BEAUTY_BOX_RAND::ID});
    guardRequests(model.refreshLatch(), {CS_SUPER_BEAUTY_BOX_REFRESH::ID});
}

void BeautyLotteryController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BeautyLotteryController::onNewFuncOpen);
}

void BeautyLotteryController::gameStartCallback() {
    // The flag starts as closed and is set by the girl box's panel, so the count is requested here
    // only if a panel has already come.
    if (isBeautyLotteryFunctionOpen()) requestBeautyLotteryCount();
}

void BeautyLotteryController::backLogin() {
    getModel().resetData();
}

void BeautyLotteryController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    // The event comes for other functions too, hence the filter. The model's open flag is not
    // consulted here, as it changes only with a panel.
    if (event.funcId == FuncId::BeautyLottery) requestBeautyLotteryCount();
}

void BeautyLotteryController::openEnter() {
    // The function test runs first, so a closed box gives its tip whether or not the window is up.
    if (isBeautyLotteryFunctionOpen(true) && !lotteryUi().isOpened<BeautyLotteryEnterView>())
        lotteryUi().open<BeautyLotteryEnterView>();
}

void BeautyLotteryController::openBeautyLotteryView() {
    if (isBeautyLotteryFunctionOpen(true) && !lotteryUi().isOpened<BeautyLotteryView>())
        lotteryUi().open<BeautyLotteryView>();
}

void BeautyLotteryController::openSuperLotteryView(std::optional<SuperLotteryViewArgs> args) {
    // The second test is skipped when the first fails, so the player is not given both reasons at
    // once.
    if (!isBeautyLotteryFunctionOpen(true) || !isSuperLotteryFunctionOpen(true)) return;
    // The function being open is not enough: the super box itself must also be open in the model's
    // record.
    if (!getModel().getSuperLotteryVo()->getIsOpen())
        return TipController::get().showMsgOnNode(lang(text::SuperBoxNotOpen));
    // Arguments are used only when the window is opened now; for one already open they are
    // dropped. Without arguments the close button does not lead back to the girl box.
    if (!lotteryUi().isOpened<SuperLotteryView>())
        lotteryUi().open<SuperLotteryView>(args.value_or(SuperLotteryViewArgs{}));
}

void BeautyLotteryController::openDrawAwardView(const DrawAwardViewArgs& args) {
    // A result window still open keeps the prizes it was opened with, and the new arguments are
    // dropped.
    if (!lotteryUi().isOpened<BeautyLotteryDrawAwardView>()) lotteryUi().open<BeautyLotteryDrawAwardView>(args);
}

void BeautyLotteryController::openBeautyLotteryLogView(int logKind, std::optional<int> page) {
    // Both boxes share this window, so while the log of one is open, a call for the other does
    // nothing.
    if (!lotteryUi().isOpened<BeautyLotteryLogView>()) lotteryUi().open<BeautyLotteryLogView>(logKind, page);
}

bool BeautyLotteryController::isBeautyLotteryFunctionOpen(bool tellsWhy) const {
    // Reads the flag stored from the last panel, whereas the super box below asks the
    // function-open controller.
    const bool isOpen = getModel().isBeautyLotteryFunctionOpen();
    if (!isOpen && tellsWhy) TipController::get().showMsgOnNode(lang(text::GirlBoxClosed));
    return isOpen;
}

bool BeautyLotteryController::isSuperLotteryFunctionOpen(bool tellsWhy) const {
    return FuncOpenController::get().isFuncOpen(FuncId::SuperLottery, tellsWhy);
}

void BeautyLotteryController::requestBeautyLotteryViewData() {
    sendNetMsg(CS_BEAUTY_BOX_PANEL{});
}

bool BeautyLotteryController::requestDrawBeautyLottery(int drawKind) {
    // The latch is taken before sending, so a second tap before the reply returns false and sends
    // nothing. `updateBeautyLotteryData` in the model releases it when the draw comes back.
    if (!getModel().girlDrawLatch().take()) return false;
    sendDrawBeautyLottery(drawKind);
    return true;
}

// Takes no latch itself, so calling it without holding one would allow two draws in flight. The
// kind here is 0 or 1, while the box state's `ONCE` and `TEN_TIMES` are 1 and 2: ten draws are 2
// there but 1 here.
void BeautyLotteryController::sendDrawBeautyLottery(int drawKind) {
    sendNetMsg(CS_BEAUTY_BOX_LOTTERY{.type = drawKind});
}

void BeautyLotteryController::requestBeautyLotteryLogData(int logType) {
    sendNetMsg(CS_GET_LOTTERY_LOG{.type = logType});
}

void BeautyLotteryController::requestSuperLotteryViewData() {
    sendNetMsg(CS_SUPER_BEAUTY_BOX_PANEL{});
}

bool BeautyLotteryController::requestDrawSuperLottery(int times) {
    if (!getModel().superDrawLatch().take()) return false;
    sendDrawSuperLottery(times);
    return true;
}

// Unlike the girl box's kind, this is the number of draws itself, 1 or 10. The caller must already
// hold the super box's latch.
void BeautyLotteryController::sendDrawSuperLottery(int times) {
    sendNetMsg(CS_SUPER_BEAUTY_BOX_RAND{.times = times});
}

void BeautyLotteryController::requestSuperLotteryLogData(int logType) {
    sendNetMsg(CS_SUPER_BEAUTY_BOX_LOGS{.type = logType});
}

bool BeautyLotteryController::requestSuperLotteryPetRefresh() {
    if (!getModel().refreshLatch().take()) return false;
    sendNetMsg(CS_SUPER_BEAUTY_BOX_REFRESH{});
    return true;
}

// The reply arrives in `onSCSuperBeautyBoxTimes` and is stored in the girl box's record, despite
// the packet's name.
void BeautyLotteryController::requestBeautyLotteryCount() {
    sendNetMsg(CS_SUPER_BEAUTY_BOX_TIMES{});
}

void BeautyLotteryController::requestActivateSuperLottery() {
    sendNetMsg(CS_SUPER_BEAUTY_BOX_OPEN{});
}

void BeautyLotteryController::onSCBeautyBoxPanelReturn(const SC_BEAUTY_BOX_PANEL_RETURN& packet) {
    // The model is updated before the event fires, so a listener that works out the red dot again
    // sees the new state.
    getModel().updateBeautyLotteryViewData(packet);
    fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
}

void BeautyLotteryController::onSCBeautyBoxLotteryReturn(const SC_BEAUTY_BOX_LOTTERY_RETURN& packet) {
    // This call also releases the draw latch, so it must run for each draw reply; otherwise later
    // draws would stay refused.
    getModel().updateBeautyLotteryData(packet.onceFreeCount, packet.awardDataList, packet.bestItemTimes);
    fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
}

void BeautyLotteryController::onSCGetLotteryLogReturn(const SC_GET_LOTTERY_LOG_RETURN& packet) {
    getModel().updateBeautyLotteryLogData(packet.logType, packet.logDataList);
}

void BeautyLotteryController::onSCSuperBeautyBoxOverTime(const SC_SUPER_BEAUTY_BOX_OVER_TIME& packet) {
    getModel().updateSuperLotteryOverTime(packet.overTime);
    fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
}

void BeautyLotteryController::onSCSuperBeautyBoxPanel(const SC_SUPER_BEAUTY_BOX_PANEL& packet) {
    getModel().updateSuperLotteryViewData(packet);
}

void BeautyLotteryController::onSCSuperBeautyBoxRand(const SC_SUPER_BEAUTY_BOX_RAND& packet) {
    getModel().updateSuperLotteryData(packet.onceFreeCount, packet.awardDataList);
    fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
}

void BeautyLotteryController::onSCSuperBeautyBoxLogs(const SC_SUPER_BEAUTY_BOX_LOGS& packet) {
    getModel().updateSuperLotteryLogData(packet.logType, packet.logDataList);
}

void BeautyLotteryController::onSCSuperBeautyBoxRefresh(const SC_SUPER_BEAUTY_BOX_REFRESH& packet) {
    // Also releases the re-roll latch taken in `requestSuperLotteryPetRefresh`.
    getModel().updateSuperLotteryPetId(packet);
}

void BeautyLotteryController::onSCSuperBeautyBoxTimes(const SC_SUPER_BEAUTY_BOX_TIMES& packet) {
    getModel().updateBeautyLotteryCount(packet.lotteryCount, packet.needLotteryCount);
    fireGlobalEvent(Event::UpdateBeautyLotteryRedDot{});
}

void BeautyLotteryController::onSCSuperBeautyBoxOpen(const SC_SUPER_BEAUTY_BOX_OPEN& packet) {
    // Passes the result on without touching the model, so success here does not by itself mark the
    // super box as open in its record.
    fireGlobalEvent(Event::UpdateSuperLotteryActivate{packet.result});
}

void BeautyLotteryController::onSCBeautyBoxExchangeReturn(const SC_BEAUTY_BOX_EXCHANGE_RETURN& packet) {
    PetExchangeController::get().onExchangeReturn(packet);
}
