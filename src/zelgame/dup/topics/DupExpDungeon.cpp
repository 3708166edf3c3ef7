/*
 * Exchanges the exp dungeon's messages with the server: requests go out as packets, and answers
 * are stored in the model or the exp record before windows and events make use of them. It also
 * walks the player to the map's exit when the server sends an exp run on, waiting on a timer until
 * he is idle. The exit is kept in the exp record so that an interrupted walk can be taken up
 * again. The rest serves helping other players with a wave, up to the helper's award.
 */
#include "zelgame/dup/topics/DupExpDungeon.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/scene.h"
#include "texts/dup.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupViewController.h"
#include "zelgame/dup/view/tipsView/ExpHelpWindows.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

// These codes are not one set, as each reply has its own. Success is 0 in the reply to the
// player's own help request, but 1 in both agree replies.
constexpr int HELP_SENT = 0;
constexpr int HELP_AGREED = 1;
constexpr int HELP_GIVEN = 1;
constexpr int HELP_NOT_NEEDED = 2;
constexpr int BOSS_WAVE_FLAG = 1;
/// The wave award window's page that takes the award.
constexpr int HELP_AWARD_RECEIVE = 1;

void tellExpHelp(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

// Null when the model has no exp record, so each caller tests it.
Ptr<DupExpVo> expVo() {
    return DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType);
}

}  // namespace

void DupExpDungeon::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OnHookStart>(&DupExpDungeon::resumeWalk);
}

void DupExpDungeon::backLogin() {
    // A timer left running could still start a walk after the return to login.
    stopExitWalk();
    if (const auto exp = expVo()) exp->setChangeMapInfo(0, 0, 0);
}

void DupExpDungeon::requestExpViewInfo() {
    sendNetMsg(CS_DUP_EXP_PANEL{});
}
void DupExpDungeon::requestReceiveDupAward(std::vector<int> waves) {
    sendNetMsg(CS_DUP_EXP_GET_AWARD{.midx_list = std::move(waves)});
}
void DupExpDungeon::requestDupExpHelpInfo(int value) {
    sendNetMsg(CS_DUP_HELP_LIST{.value = value});
}
void DupExpDungeon::requestDupHelpApply(std::int64_t playerId, int dupId, int wave) {
    sendNetMsg(CS_DUP_HELP_APPLY{.player_id = playerId, .dup_id = dupId, .midx = wave});
}
void DupExpDungeon::requestDupHelpAgree(std::int64_t playerId, int answer) {
    sendNetMsg(CS_DUP_HELP_AGREE{.player_id = playerId, .answer = answer});
}
void DupExpDungeon::requestCancelDupHelp() {
    sendNetMsg(CS_DUP_HELP_CLOSE{});
}
void DupExpDungeon::requestDupHelpCanel(bool refuse) {
    sendNetMsg(CS_DUP_HELP_CANEL{.flag = refuse ? 1 : 0});
}
void DupExpDungeon::openShieldDupHelpApplyUI() {
    DupBaseController::openWindow("ShieldDupHelpApplyTip", {});
}

void DupExpDungeon::openDupAgreeExpHelpView() {
    DupBaseController::openWindow("DupAgreeExpHelpView", {});
}

void DupExpDungeon::onSCDupExpCharacter(int source, std::int64_t gain) {
    // Gains from other sources are ignored, so they do not enter the run's figures.
    if (source == DUNGEON_SOURCE) getModel().updateCharacterExp(gain);
}

void DupExpDungeon::onSCDupExpPet(int source, std::int64_t gain) {
    if (source == DUNGEON_SOURCE) getModel().updatePetExp(gain);
}

void DupExpDungeon::onSCDupExpPanel(const SC_DUP_EXP_PANEL& packet) {
    getModel().updateDupExpData(packet);
}

void DupExpDungeon::onSCDupExpTrace(const SC_DUP_EXP_TRACE& packet) {
    getModel().updateExpTraceData(packet);
}

void DupExpDungeon::onSCDupExpNextwave(const SC_DUP_EXP_NEXTWAVE& packet) {
    if (packet.is_boss == BOSS_WAVE_FLAG) DupMainController::get().openBossNotice();
}

void DupExpDungeon::onSCDupChangeMap(const SC_DUP_CHANGE_MAP& /*packet*/) {
    // Only an exp run is sent on.
    if (!MapTypeUtil::isInDup() || getModel().getEnterDupType() != DupDefine::ExpType) return;
    const int mapId = MainPlayData::get().mapId;
    if (mapId == 0) return;
    const auto scene = ConfigManager::getScene(mapId);
    if (!scene || scene->exits.empty()) return log_warn("map {} has no exit to send the player on by", mapId);
    // The last exit in the list is taken: of three exits, the third.
    const SceneExit& exit = scene->exits.back();
    // A repeated message replaces the running timer; otherwise the old one would lose its id and
    // could no longer be stopped.
    stopExitWalk();
    _exitWalk = game().timer().setTimer(
        EXIT_WALK_INTERVAL, {this, [this, mapId, x = exit.posx, y = exit.posy] { walkWhenIdle(mapId, x, y); }});
    // The first try is made at once instead of after one interval. It has to follow setTimer: an
    // idle player starts walking here, and that stops the timer just set.
    walkWhenIdle(mapId, exit.posx, exit.posy);
}

void DupExpDungeon::walkWhenIdle(int mapId, int x, int y) {
    // A busy player is left alone; the timer keeps running and tries again at the next interval.
    if (!MainPlayerStateUtil::getPlayerIsIdle()) return;
    // The parameters are copies, so they stay valid even if killing the timer destroys the
    // callback that passed them.
    stopExitWalk();
    // Stored as the config gives it, before the grid offset. walkTo subtracts the offset on each
    // call, so a resumed walk does not subtract it twice.
    if (const auto exp = expVo()) exp->setChangeMapInfo(mapId, x, y);
    walkTo(mapId, x, y);
}

void DupExpDungeon::walkTo(int mapId, int x, int y) {
    const auto scene = SceneController::getModel().getSceneInfo();
    const int offset = scene ? scene->getGridOffsetY() : 0;
    // An exit at y 50 with an offset of 8 is walked to as y 42. Without scene info the offset is
    // 0.
    SceneController::get().mainPlayerMoveTo(mapId, {static_cast<float>(x), static_cast<float>(y - offset)},
                                            {.fly = true});
}

// Runs when hooking starts, and sends the player on to the stored exit if one is still pending.
void DupExpDungeon::resumeWalk() {
    if (!MapTypeUtil::isInDup() || getModel().getEnterDupType() != DupDefine::ExpType) return;
    const auto exp = expVo();
    if (!exp) return;
    const DupExitPoint target = exp->getChangeMapInfo();
    // Map id 0 marks that no exit is pending.
    if (target.mapId != 0) walkTo(target.mapId, target.x, target.y);
}

void DupExpDungeon::stopExitWalk() {
    // The id is zeroed before killTimer runs, so a second call finds 0 and does nothing.
    if (_exitWalk != 0) game().timer().killTimer(std::exchange(_exitWalk, 0));
}

void DupExpDungeon::onMapChanged() {
    stopExitWalk();
    // The stored exit belongs to the map just left; kept, it would make resumeWalk head back
    // there.
    if (const auto exp = expVo()) exp->setChangeMapInfo(0, 0, 0);
}

void DupExpDungeon::onSCDupExpReport(const SC_DUP_EXP_REPORT& packet) {
    // The record is filled first, because the exp result window is opened without arguments and
    // reads the run from there.
    if (const auto exp = expVo()) exp->parseResultAwardData(packet);
    if (const auto kind = getModel().getDupController(DupDefine::ExpType)) {
        kind->showDupSuccessView(DupDefine::Success,
                                 {.dupId = packet.dup_id, .dupType = DupDefine::ExpType, .passTime = packet.pass_time});
    }
}

void DupExpDungeon::onSCDupHelpList(const SC_DUP_HELP_LIST& packet) {
    fireGlobalEvent(Event::UpdateDupExpHelpView{packet.list});
}

void DupExpDungeon::onSCDupHelpApply(const SC_DUP_HELP_APPLY& packet) {
    // The type comes from the packet's dungeon id, not from the dungeon the player is in, since
    // the request concerns another player's run.
    const int type = getModel().getDupTypeById(packet.dup_id);
    const auto exp = getModel().getDupVoAs<DupExpVo>(type);
    // Stored before the event and the window, so that both find the new applicant. Without a
    // record the event is still fired, but no window opens.
    if (exp) exp->updateApplyHelpPlayer(packet);
    fireGlobalEvent(Event::RecvExpDupHelpApply{type});
    // The asked player answers at once, as he would an invitation.
    if (exp) openDupAgreeExpHelpView();
}

void DupExpDungeon::onSCDupHelpApplySelf(const SC_DUP_HELP_APPLY_SELF& packet) {
    tellExpHelp(packet.result == HELP_SENT ? text::HelpRequestSent : text::HelpRequestFailed);
}

void DupExpDungeon::onSCDupHelpAgree(const SC_DUP_HELP_AGREE& packet) {
    tellExpHelp(packet.result == HELP_AGREED ? text::HelpAccepted : text::HelpRefused);
}

void DupExpDungeon::onSCDupHelpAgreeSelf(const SC_DUP_HELP_AGREE_SELF& packet) {
    // Three outcomes: 2 tells the player that help is no longer needed, 1 thanks him and may offer
    // the award, and other results pass without a message.
    if (packet.result == HELP_NOT_NEEDED) return tellExpHelp(text::HelpNoLongerNeeded);
    if (packet.result != HELP_GIVEN) return;
    tellExpHelp(text::HelpGiven);
    offerHelpAward();
}

void DupExpDungeon::offerHelpAward() {
    // The help award is paid once a day; the wave helped with is the one it is taken for.
    const auto exp = expVo();
    // Needs the applicant that onSCDupHelpApply stored, as his packet names the wave. No window
    // opens when the award was already had or no applicant is known.
    if (!exp || exp->getHelpInfo().had_award != 0 || !exp->getApplyHelpPlayer()) return;
    DupViewController::get().showDupAwardView({DupAwardViewData{.viewType = HELP_AWARD_RECEIVE,
                                                                .waveId = exp->getApplyHelpPlayer()->midx,
                                                                .awardId = exp->getHelpAwardId()}},
                                              nullptr);
}

void DupExpDungeon::onSCDupHelpInfo(const SC_DUP_HELP_INFO& packet) {
    // The record is chosen by the type in the packet, and its help info is replaced as one set of
    // values.
    if (const auto exp = getModel().getDupVoAs<DupExpVo>(packet.dup_type)) {
        exp->updateDupHelpInfo({.had_award = packet.had_award,
                                .is_canel = packet.is_canel,
                                .remain_times = packet.remain_times,
                                .award_id = packet.award_id});
    }
    // Fired even when no record was found to update.
    fireGlobalEvent(Event::UpdateExpHlepShield{});
}
