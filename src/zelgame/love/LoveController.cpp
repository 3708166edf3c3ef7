#include "zelgame/love/LoveController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/view/LoveGeneralTabView.h"
#include "zelgame/love/view/LoveView.h"

LoveController::LoveController() {
    guardRequests(_taskClaims, {CS_PLAYER_QINGYUAN_AWARD::ID});
    guardRequests(_stageClaims, {CS_QINGYUAN_STAGE_AWARD::ID});
}

void LoveController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&LoveController::onNewFuncOpen);
}

void LoveController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    if (event.funcId == FuncId::Love) csPlayerQingyuan();
}

bool LoveController::isOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::Love, false);
}

void LoveController::openEnter(std::optional<int> tab) {
    if (isOpen()) game().ui().open<LoveView>(tab);
}

void LoveController::showGuideLight() {
    if (const auto overview = game().ui().findView<LoveGeneralTabView>()) overview->showGuideLight();
}

void LoveController::csPlayerQingyuan() {
    sendNetMsg(CS_PLAYER_QINGYUAN{});
}

void LoveController::csPlayerQingyuanAward(int taskId) {
    if (!_taskClaims.take(taskId)) return;
    sendNetMsg(CS_PLAYER_QINGYUAN_AWARD{.task_id = taskId});
}

void LoveController::csQingyuanStageAward(int stage) {
    if (!_stageClaims.take(stage)) return;
    sendNetMsg(CS_QINGYUAN_STAGE_AWARD{.stage = stage});
}

void LoveController::onSCPlayerQingyuan(const SC_PLAYER_QINGYUAN& packet) {
    getModel().initLoveInfo(packet.love_value, packet.claimed_stages, packet.tasks);
}

void LoveController::onSCPlayerQingyuanAward(const SC_PLAYER_QINGYUAN_AWARD& packet) {
    _taskClaims.release(packet.task_id);
    getModel().afterGetLoveTaskAward(packet.task_id);
}

void LoveController::onSCQingyuanStageAward(const SC_QINGYUAN_STAGE_AWARD& packet) {
    _stageClaims.release(packet.stage);
    getModel().afterGetLoveStageAward(packet.stage);
}

void LoveController::onSCUpdateQingyuanInfo(const SC_UPDATE_QINGYUAN_INFO& packet) {
    getModel().updateLoveInfo(packet.love_value, packet.tasks);
}
