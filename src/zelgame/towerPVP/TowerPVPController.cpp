/*
 * Joins the tower contest's server messages, windows and model. Requests go out as plain messages,
 * and replies are stored in the model, which tells its listeners, or are passed straight to a
 * window. Map changes start auto-battle and switch the network's receive limit, and the end of the
 * activity empties the model. The quiz replies take another path, into the exam controller's
 * model. Control also runs backwards once: the model calls lvChange when the stored floor changes.
 */
#include "zelgame/towerPVP/TowerPVPController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/net/Network.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "protocol/TowerPVPProtocol.h"
#include "texts/common.h"
#include "texts/towerPVP.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPEvents.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"
#include "zelgame/towerPVP/view/TowerPVPTips.h"
#include "zelgame/towerPVP/view/TowerPVPTraceView.h"

namespace {

constexpr int ACTIVITY_ID = PlayHallDefine::ActivityIdList::TowerPVP;
// A holder id of "0" in a box report counts as no holder, just as an empty id does.
constexpr auto NOBODY = "0";

bool isTowerMap(int mapType) {
    return mapType == MapConsts::MAP_TYPE_BUEL_HUASHAN;
}

// If the window is already open, the call does nothing and the new arguments are dropped, so it
// suits windows that need no update from here.
template <class V, class... Args>
void openOnce(Args&&... args) {
    if (!game().ui().isOpened<V>()) game().ui().open<V>(std::forward<Args>(args)...);
}

}  // namespace

void TowerPVPController::addAllGlobalEventHandler() {
    // No event is named here; it follows from the parameter type of each handler, so changing that
    // type changes what is listened to.
    addGlobalEventHandler(&TowerPVPController::onMapChange);
    addGlobalEventHandler(&TowerPVPController::onActivityNotice);
}

// Returns false without opening anything when the function is closed. An empty lookType still
// opens the window.
bool TowerPVPController::openEnter(std::optional<int> lookType) {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PataPVP, true)) return false;
    game().ui().open<TowerPVPEnterView>(lookType);
    return true;
}

void TowerPVPController::openRankUI() {
    openOnce<TowerPVPRankView>();
}

void TowerPVPController::openLvAwardListUI() {
    openOnce<TowerPVPLvAwardList>();
}

// Unlike the ranking and award windows, this one is opened without a check, so each result reaches
// the window manager.
void TowerPVPController::openResultUI(const SC_PVPPT_RESULT& result) {
    game().ui().open<TowerPVPResultView>(result);
}

void TowerPVPController::openNewFloorTip() {
    game().ui().open<TowerPVPNewFloorTipView>();
}

void TowerPVPController::openBoxRefreshTip(int seconds) {
    openOnce<TowerPVPBoxRefreshView>(seconds);
}

// Called by onMapChange on entering a tower map from another kind of map.
void TowerPVPController::startPVP() {
    OnHookController::get().startHookByCondition();
}

// Called by the model's rule for the current floor, after the new floor has been stored and its
// event sent.
void TowerPVPController::lvChange() {
    openNewFloorTip();
}

// Closes the trace panel and nothing more. No message is sent; leaving the contest goes through
// sendExit.
void TowerPVPController::exitPVP() {
    game().ui().close<TowerPVPTraceView>();
}

void TowerPVPController::sendExit() {
    // The holder is read when the question opens, so the wording does not follow a box that
    // changes hands while it is shown.
    const bool holdsBox = getModel().getCur_flog_player_id() == MainPlayData::get().getPlayerId();
    TipController::get().showConfirm(lang(text::PromptTitle),
                                     lang(holdsBox ? text::TowerExitWithBoxAsk : text::TowerExitAsk),
                                     {this, [] { sendNetMsg(CS_PVPPT_EXIT{}); }});
}

void TowerPVPController::backLogin() {
    exitPVP();
    getModel().clearData();
}

// Acts on crossing the border, not on every map change. From one tower map to another both flags
// are true and neither branch runs, so auto-battle is not started again and the receive limit
// stays as it is.
void TowerPVPController::onMapChange(const Event::MapChange& change) {
    const bool wasIn = isTowerMap(change.oldMapType);
    const bool isIn = isTowerMap(change.mapType);
    if (isIn && !wasIn) {
        startPVP();
        game().network().setRecvLimitTime(Network::PvpRecvLimitTime);
    } else if (wasIn && !isIn) {
        // Undoes the limit set on entry; the two calls have to stay paired.
        game().network().setRecvLimitTime(Network::NormalRecvLimitTime);
    }
}

void TowerPVPController::onActivityNotice(const Event::UpdateActivityNotice& notice) {
    // What one run of the contest left is not the next run's.
    if (notice.notice.id == ACTIVITY_ID && notice.notice.state == PlayHallDefine::ActivityNoticeState::End) {
        getModel().clearData();
    }
}

void TowerPVPController::sendEnter() {
    sendNetMsg(CS_PVPPT_ENTER{});
}

void TowerPVPController::sendTopInfo() {
    sendNetMsg(CS_PVPPT_TOP_INFO{});
}

void TowerPVPController::sendLog() {
    sendNetMsg(CS_PVPPT_LOG{});
}

// The model stores the fields one by one and sends their events before this returns.
void TowerPVPController::onSCPvpptPersonInfo(const SC_PVPPT_PERSON_INFO& packet) {
    getModel().parseTraceInfo(packet);
}

void TowerPVPController::onSCPvpptScore(const SC_PVPPT_SCORE& packet) {
    getModel().updateScore(packet);
    // The model stores the report's show_ctn without an event, so the open panel is told directly,
    // and only after the model has the new values.
    if (const auto trace = game().ui().getOpenedUI<TowerPVPTraceView>()) trace->refreshKillEffect();
}

void TowerPVPController::onSCPvpptTopInfo(const SC_PVPPT_TOP_INFO& packet) {
    getModel().parseTopInfo(packet);
}

void TowerPVPController::onSCPvpptUpdateCurBoxInfo(const SC_PVPPT_UPDATE_CUR_BOX_INFO& packet) {
    getModel().updateCurBoxInfo(packet.player_id, packet.player_name);
    // The default event has visible set to false, so the box leaves the minimap when nobody holds
    // it. A report that names a holder leaves the marker as it was.
    if (packet.player_id.empty() || packet.player_id == NOBODY) fireGlobalEvent(Event::MiniMapBoxReresh{});
}

void TowerPVPController::onSCPvpptBoxPos(const SC_PVPPT_BOX_POS& packet) {
    // The one place here that makes the marker visible; the coordinates are converted to the float
    // vector that the event carries.
    fireGlobalEvent(
        Event::MiniMapBoxReresh{.pos = {static_cast<float>(packet.x), static_cast<float>(packet.y)}, .visible = true});
}

void TowerPVPController::onSCPvpptResult(const SC_PVPPT_RESULT& packet) {
    openResultUI(packet);
}

void TowerPVPController::onSCPvpptLog(const SC_PVPPT_LOG& packet) {
    // The log is not stored. If the ranking window is closed when the reply comes, the reply is
    // dropped, so the log has to be requested while it is open.
    if (const auto rank = game().ui().getOpenedUI<TowerPVPRankView>()) rank->refreshUI(packet);
}

void TowerPVPController::onSCPvpptErrcode(const SC_PVPPT_ERRCODE& packet) {
    // The text id comes from the server and is checked before lang is used. An unknown id is
    // written to the log and the player sees nothing.
    if (!hasText(packet.text_id)) {
        return log_warn("the tower's refusal names text {}, which there is not", packet.text_id);
    }
    TipController::get().showMsgOnNode(lang(packet.text_id));
}

void TowerPVPController::sendAnswerInfo() {
    // The request is sent from the callback, so it does not go out if the team check never calls
    // back.
    TeamController::get().checkChangeMapAsk({this, [] { sendNetMsg(CS_ANSWER_INFO{}); }});
}

void TowerPVPController::sendAnswerQuestion(int choice) {
    log_info("回答问题 {}", choice);
    sendNetMsg(CS_ANSWER_QUESTION{.choice = choice});
}

void TowerPVPController::sendAnswerRank() {
    sendNetMsg(CS_ANSWER_RANK{});
}

void TowerPVPController::sendAnswerExit() {
    sendNetMsg(CS_ANSWER_EXIT{});
}

void TowerPVPController::sendAnswerGetAward() {
    sendNetMsg(CS_ANSWER_GET_AWARD{});
}

// From here on the replies feed the quiz's model. Arguments go by position and several share a
// type, so a swapped pair could compile unnoticed.
void TowerPVPController::onSCAnswerInfo(const SC_ANSWER_INFO& packet) {
    ExamController::getModel().initAnswerInfo(packet.end_time, packet.tops, packet.rank, packet.score, packet.exp,
                                              packet.lucky_name1, packet.lucky_name2, packet.lucky_name3);
}

void TowerPVPController::onSCAnswerTopic(const SC_ANSWER_TOPIC& packet) {
    ExamController::getModel().initAnswerTopic(packet.order, packet.question_id, packet.pos_change, packet.close_time);
}

void TowerPVPController::onSCAnswerWait(const SC_ANSWER_WAIT& packet) {
    ExamController::getModel().waitAnswerInfo(packet.remain_num, packet.wait_end);
}

// The result, the points and experience gained, and the end of the wait arrive in one packet and
// are passed on in one call.
void TowerPVPController::onSCAnswerQuestion(const SC_ANSWER_QUESTION& packet) {
    ExamController::getModel().returnAnswerResult(packet.result, packet.add_score, packet.add_exp, packet.is_luck,
                                                  packet.right_pos, packet.wait_end);
}

void TowerPVPController::onSCAnswerRank(const SC_ANSWER_RANK& packet) {
    ExamController::getModel().initAnswerRanks(packet.list);
}

void TowerPVPController::onSCAnswerSettle(const SC_ANSWER_SETTLE& packet) {
    ExamController::getModel().setAnswerResult(packet.right_num, packet.rank, packet.exp, packet.luck_index_list);
}

void TowerPVPController::onSCAnswerMapindex(const SC_ANSWER_MAPINDEX& packet) {
    ExamController::getModel().setRoomNumber(packet.room);
}

void TowerPVPController::onSCAnswerRightCount(const SC_ANSWER_RIGHT_COUNT& packet) {
    ExamController::getModel().setRightCount(packet.right_num);
}

// Writes the answer to the log only; no model or window is changed.
void TowerPVPController::onSCAnswerShow(const SC_ANSWER_SHOW& packet) {
    log_info("正确答案为 {}", packet.answer);
}
