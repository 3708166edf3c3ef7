/*
 * Carries the four-day celebration between the server, the model and the window. Packets are
 * written into the model first and events are fired afterwards, because listeners read the model
 * again when they hear them. A new configuration, a change of the activity cycle, a system reset,
 * the opening of the ring's function and the turn of the day all lead to rebuild(), which regroups
 * the rows and sets the next day timer. Claims go out through the request methods, and their
 * replies end in showReply().
 */
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "texts/common.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationEvents.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/fourDaysCelebration/view/FourDaysCelebrationView.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/tip/TipController.h"

// A refused claim frees the window's claims again, as a resume and a return to login do.
FourDaysCelebrationController::FourDaysCelebrationController() {
    guardRequests(getModel().claimLatch(), {CS_GET_ACHI_AWARD::ID, CS_GET_FOUR_DAY_BOX_AWARD::ID});
}

void FourDaysCelebrationController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&FourDaysCelebrationController::onNewFuncOpen);
    addGlobalEventHandler<Event::LoopActivityStateUpdate, Event::SystemReset>(&FourDaysCelebrationController::rebuild);
}

void FourDaysCelebrationController::backLogin() {
    // The pending timer would otherwise call rebuild() after the data of this login has been
    // dropped.
    game().timer().stopDelayCallback(_dayTurn);
    _dayTurn = 0;
    getModel().clearData();
}

void FourDaysCelebrationController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    // A ring without a function id gives an empty optional, which equals no id, so nothing is
    // rebuilt then.
    if (getModel().getFuncOpenId() == event.funcId) rebuild();
}

void FourDaysCelebrationController::rebuild() {
    // The window is told only when the rows were regrouped. The red dots are refreshed in either
    // case, since a celebration that has closed must lose its marks.
    if (getModel().updateActivityData()) fireGlobalEvent(Event::UpdateFourDaysCelebrationView{});
    fireGlobalEvent(Event::UpdateFourDaysCelebrationRedDot{});
    rebuildWhenTheDayTurns();
}

// The day is read by the client's clock, which may be up to a second behind the server's: a cycle that the server has
// just begun, or a midnight that it has just passed, would keep the day before all day long. So the day is read again
// when the client's clock reaches the cycle's start, and at each midnight after it.
void FourDaysCelebrationController::rebuildWhenTheDayTurns() {
    // rebuild() may run many times a day; stopping the earlier timer first keeps a single one
    // pending.
    game().timer().stopDelayCallback(_dayTurn);
    _dayTurn = 0;
    const auto& cycle = LoopActivityController::get();
    // Without a running loop or a start time there is no day to wait for. The next rebuild() tries
    // again.
    if (cycle.getLoopNum() == LoopActivityDefine::LoopNone || cycle.getStartTime() == 0) return;
    const std::int64_t now = GameData::get().getServerTime();
    // The days are counted up from the first midnight, rounded up: the next begins a second after midnight.
    const std::int64_t turn = now < cycle.getStartTime() ? cycle.getStartTime() : Time::getNextDayZeroTime(now) + 1;
    // With the start 500 seconds ahead the wait is 500; once the cycle runs and midnight is 3600
    // seconds away, it is 3601. The callback ends in this method again, so each turn sets up the
    // next one.
    _dayTurn = game().timer().delayCallback(static_cast<double>(turn - now), {this, [this] { rebuild(); }});
}

void FourDaysCelebrationController::openEnter(int loop) {
    if (!getModel().checkActivityOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
    // A link made for another ring must not open the window of the running one.
    if (loop != LoopActivityController::get().getLoopNum()) {
        return TipController::get().showMsgOnNode(lang(text::ActivityNotThisRound));
    }
    openEnter();
}

void FourDaysCelebrationController::openEnter() {
    if (!getModel().checkActivityOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
    if (!game().ui().isOpened<FourDaysCelebrationView>()) game().ui().open<FourDaysCelebrationView>();
}

void FourDaysCelebrationController::closeFourDaysCelebrateView() {
    game().ui().close<FourDaysCelebrationView>();
}

void FourDaysCelebrationController::requestGetAchievementAward(int type, int id) {
    sendNetMsg(CS_GET_ACHI_AWARD{.type = type, .id = id});
}

void FourDaysCelebrationController::requestGetBoxAward(int boxKey) {
    sendNetMsg(CS_GET_FOUR_DAY_BOX_AWARD{.box_key = boxKey});
}

void FourDaysCelebrationController::onSCFourDayAchieveCfgList(const SC_FOUR_DAY_ACHIEVE_CFG_LIST& packet) {
    // Storing the lists changes nothing on display until rebuild() picks the rows of the current
    // round and ring.
    getModel().setConfig(packet.achieve_list, packet.award_list);
    rebuild();
}

void FourDaysCelebrationController::onSCFourDayAchieveList(const SC_FOUR_DAY_ACHIEVE_LIST& packet) {
    onSCAchievementDataList(packet.list);
}

void FourDaysCelebrationController::onSCAchievementDataList(const std::vector<AchievementRecord>& list) {
    getModel().setProgress(list);
    Event::UpdateFourDaysCelebrationAchievement changed;
    // The kinds let the window refill its missions only when the selected day has one of them.
    for (const auto& record : list) changed.kinds.push_back(record.type);
    fireGlobalEvent(changed);
    fireGlobalEvent(Event::UpdateFourDaysCelebrationRedDot{});
}

void FourDaysCelebrationController::onSCFourDayBox(const SC_FOUR_DAY_BOX& packet) {
    onSCBoxDataList(packet.box_keys);
}

void FourDaysCelebrationController::onSCBoxDataList(const std::vector<int>& boxKeys) {
    getModel().setBoxesGot(boxKeys);
    fireGlobalEvent(Event::UpdateFourDaysCelebrationPet{});
    fireGlobalEvent(Event::UpdateFourDaysCelebrationRedDot{});
}

void FourDaysCelebrationController::onSCGetAchiAward(const SC_GET_ACHI_AWARD& packet) {
    onSCGetAchievementAwardResult(packet.result);
}

void FourDaysCelebrationController::onSCGetAchievementAwardResult(int result) {
    showReply(result);
}

void FourDaysCelebrationController::onSCGetFourDayBoxAward(const SC_GET_FOUR_DAY_BOX_AWARD& packet) {
    onSCGetBoxAwardResult(packet.result);
}

void FourDaysCelebrationController::onSCGetBoxAwardResult(int result) {
    showReply(result);
}

void FourDaysCelebrationController::showReply(int result) {
    // Any reply, a refusal included, ends the wait, so the next claim can be taken.
    getModel().claimLatch().release();
    // The result does not say what was claimed, so the awards are looked up by the kind and id
    // noted when the claim was sent.
    const auto claim = getModel().getGainAwardTypeAndId();
    CelebrationActions::showClaimReply(result, getModel().getGainAwardData(claim.kind, claim.id));
}
