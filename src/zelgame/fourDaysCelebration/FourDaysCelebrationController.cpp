#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "texts/common.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationEvents.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/fourDaysCelebration/view/FourDaysCelebrationView.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/tip/TipController.h"

void FourDaysCelebrationController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&FourDaysCelebrationController::onNewFuncOpen);
    addGlobalEventHandler<Event::LoopActivityStateUpdate, Event::SystemReset>(&FourDaysCelebrationController::rebuild);
}

void FourDaysCelebrationController::backLogin() {
    getModel().clearData();
}

void FourDaysCelebrationController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    if (getModel().getFuncOpenId() == event.funcId) rebuild();
}

void FourDaysCelebrationController::rebuild() {
    if (getModel().updateActivityData()) fireGlobalEvent(Event::UpdateFourDaysCelebrationView{});
    fireGlobalEvent(Event::UpdateFourDaysCelebrationRedDot{});
}

void FourDaysCelebrationController::openEnter(int loop) {
    if (!getModel().checkActivityOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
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
    getModel().setConfig(packet.achieve_list, packet.award_list);
    rebuild();
}

void FourDaysCelebrationController::onSCFourDayAchieveList(const SC_FOUR_DAY_ACHIEVE_LIST& packet) {
    onSCAchievementDataList(packet.list);
}

void FourDaysCelebrationController::onSCAchievementDataList(const std::vector<AchievementRecord>& list) {
    getModel().setProgress(list);
    Event::UpdateFourDaysCelebrationAchievement changed;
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
    const auto claim = getModel().getGainAwardTypeAndId();
    CelebrationActions::showClaimReply(result, getModel().getGainAwardData(claim.kind, claim.id));
}
