/*
 * Passes the dice board's requests to the server and its replies to the model, and opens and
 * closes the board's windows. A request changes nothing locally: the model is updated only when
 * the matching packet arrives. Most replies are then announced by an event without data, so
 * listeners have to fetch the new state themselves. The openers check that their window is not
 * open yet, so repeated calls do not stack windows.
 */
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "protocol/DiceTreasureHuntProtocol.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntGridView.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntSideViews.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/shop/ShopEvents.h"

namespace {

UI& diceUi() {
    return game().ui();
}

}  // namespace

void DiceTreasureHuntController::addAllGlobalEventHandler() {
    // The shop's event is passed on without looking at which tab changed, so listeners must work
    // out their red dot afresh.
    addGlobalEventHandler<Event::ShopTabRedChange>([] { fireGlobalEvent(Event::UpdateDiceTreasureHuntRedDot{}); });
}

void DiceTreasureHuntController::backLogin() {
    getModel().initData();
}

bool DiceTreasureHuntController::isFunctionOpen(bool tellsWhy) const {
    return FuncOpenController::get().isFuncOpen(FuncId::DiceTreasureHunt, tellsWhy);
}

// Returns null both when the function is locked and when the board is already open, so callers
// must check the result. Only the locked case asks for the reason to be told.
Ptr<BaseView> DiceTreasureHuntController::openMainView() {
    if (!isFunctionOpen(true) || diceUi().isOpened<DiceTreasureHuntGridView>()) return nullptr;
    return diceUi().open<DiceTreasureHuntGridView>();
}

// The reset window goes with the board; the result and award windows are not closed here.
void DiceTreasureHuntController::closeDiceTreasureHuntView() {
    diceUi().close<DiceTreasureHuntGridView>();
    closeDiceTreasureHuntResetView();
}

void DiceTreasureHuntController::openDiceTreasureHuntResultView() {
    if (!diceUi().isOpened<DiceTreasureHuntResultView>()) diceUi().open<DiceTreasureHuntResultView>();
}

// If an award window is already open, the new encounter is not shown and the open one keeps its
// own.
void DiceTreasureHuntController::openDiceTreasureHuntAwardView(const DiceEncounter& encounter) {
    if (!diceUi().isOpened<DiceTreasureHuntAwardView>()) diceUi().open<DiceTreasureHuntAwardView>(encounter);
}

void DiceTreasureHuntController::openDiceTreasureHuntResetView(std::optional<int> panelType) {
    if (!diceUi().isOpened<DiceTreasureHuntResetView>()) diceUi().open<DiceTreasureHuntResetView>(panelType);
}

void DiceTreasureHuntController::closeDiceTreasureHuntResetView() {
    diceUi().close<DiceTreasureHuntResetView>();
}

void DiceTreasureHuntController::requestRecordData() {
    sendNetMsg(CS_YAOPOOL_TREASURE_LOG{});
}

void DiceTreasureHuntController::requestTreasureHunt(bool isAutoBuy) {
    sendNetMsg(CS_YAOPOOL_TREASURE{.flag = isAutoBuy ? 1 : 0});
}

void DiceTreasureHuntController::requestGridBoxAward(int gridIndex) {
    sendNetMsg(CS_YAOPOOL_TREASURE_BOX{.grid_index = gridIndex});
}

void DiceTreasureHuntController::requestResetTreasureHunt() {
    sendNetMsg(CS_YAOPOOL_TREASURE_RESET{});
}

// The model is set before the event fires, so a listener that reads it at once finds the new
// board. The other handlers that fire an event keep this order too.
void DiceTreasureHuntController::onSCYaopoolTreasureInfo(const SC_YAOPOOL_TREASURE_INFO& packet) {
    getModel().setBoard(packet.reset_count, packet.grid_index, packet.free_count, packet.box_ids);
    fireGlobalEvent(Event::UpdateDiceTreasureHuntView{});
}

void DiceTreasureHuntController::onSCYaopoolTreasureLogReturn(const SC_YAOPOOL_TREASURE_LOG_RETURN& packet) {
    getModel().setRecordDataList(packet.list);
    fireGlobalEvent(Event::UpdateDiceTreasureHuntRecord{});
}

// A throw brings the grid index, free count and dice point but no box ids, unlike the two packets
// that set the whole board.
void DiceTreasureHuntController::onSCYaopoolTreasureReturn(const SC_YAOPOOL_TREASURE_RETURN& packet) {
    getModel().setThrow(packet.grid_index, packet.free_count, packet.dice_point);
    fireGlobalEvent(Event::UpdateDiceTreasureHunt{});
}

// Unlike the other handlers, this one fires no event itself; it only hands the list to the model.
void DiceTreasureHuntController::onSCYaopoolTreasureBoxReturn(const SC_YAOPOOL_TREASURE_BOX_RETURN& packet) {
    getModel().addBoxAwards(packet.list);
}

// Carries the same four fields as the info packet but fires its own event, which lets views tell a
// reset from an ordinary update.
void DiceTreasureHuntController::onSCYaopoolTreasureResetReturn(const SC_YAOPOOL_TREASURE_RESET_RETURN& packet) {
    getModel().setBoard(packet.reset_count, packet.grid_index, packet.free_count, packet.box_ids);
    fireGlobalEvent(Event::UpdateDiceTreasureHuntReset{});
}
