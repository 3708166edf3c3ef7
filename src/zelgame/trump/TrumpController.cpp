/*
 * Links the treasure's server packets, its model and its window. Requests go out without touching
 * the model; each reply is handed to a model method, which stores it and announces the change, and
 * an open window redraws from that event. A button press therefore shows its result only once the
 * server has answered.
 */
#include "zelgame/trump/TrumpController.h"

#include "protocol/TrumpProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/trump/model/TrumpModel.h"
#include "zelgame/trump/view/TrumpView.h"

// Puts the level back to 0 and empties the way records without announcing it, so no redraw follows
// from here.
void TrumpController::backLogin() {
    getModel().reset();
}

void TrumpController::openEnter() {
    if (FuncOpenController::get().isFuncOpen(FuncId::Trump, true)) game().ui().open<TrumpView>();
}

void TrumpController::closeEnter() {
    if (game().ui().findView<TrumpView>()) game().ui().close<TrumpView>();
}

// Takes the same path as a click on the button, so the guide's press passes the same check before
// a request is sent.
void TrumpController::guideLevelUp() {
    if (const auto view = game().ui().findView<TrumpView>()) view->onLvUpClicked();
}

void TrumpController::showGuideLight() {
    if (const auto view = game().ui().findView<TrumpView>()) view->showGuideLight();
}

void TrumpController::csTrumpInfo() {
    sendNetMsg(CS_TRUMP_INFO{});
}

void TrumpController::csTrumpUpgrade() {
    sendNetMsg(CS_TRUMP_UPGRADE{});
}

void TrumpController::csTrumpGetDayAward() {
    sendNetMsg(CS_TRUMP_GET_DAY_AWARD{});
}

void TrumpController::csTrumpGetRetrieve(int way) {
    sendNetMsg(CS_TRUMP_GET_RETRIEVE{.way = way});
}

void TrumpController::onSCTrumpInfo(const SC_TRUMP_INFO& packet) {
    getModel().initTrumpInfo(packet);
}

void TrumpController::onSCTrumpPowerUpdate(const SC_TRUMP_POWER_UPDATE& packet) {
    getModel().updatePower(packet.power, packet.fight);
}

void TrumpController::onSCTrumpExpUpdate(const SC_TRUMP_EXP_UPDATE& packet) {
    getModel().updateExp(packet.level, packet.exp);
}

void TrumpController::onSCTrumpItemUpdate(const SC_TRUMP_ITEM_UPDATE& packet) {
    getModel().updateWays(packet.ways);
}

void TrumpController::onSCTrumpGetRetrieve(const SC_TRUMP_GET_RETRIEVE& packet) {
    getModel().changeRetrieveWays(packet.way);
}

// The packet's content isn't read: its arrival alone marks the award as taken.
void TrumpController::onSCTrumpGetDayAward(const SC_TRUMP_GET_DAY_AWARD&) {
    getModel().updateIsGotWard(true);
}
