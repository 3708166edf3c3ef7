/*
 * Runs the client's side of the goddess defence: it sends the requests, stores the server's
 * packets in the model and passes the changes on as events. Trace packets tell when a fight begins
 * and ends, and map changes set up and clear what belongs to the copy. Inside the copy a timer
 * calls checkMonster, which walks a player on automatic battle to the next monsters. Several flags
 * carry a fact from one call to a later one, so the order in which they are set, read and cleared
 * matters.
 */
#include "zelgame/defendGoddess/DefendGoddessController.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "protocol/DefendGoddessProtocol.h"
#include "schema/award.h"
#include "schema/guild_goddess.h"
#include "texts/common.h"
#include "texts/defendGoddess.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/model/GoddessAwardTables.h"
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"
#include "zelgame/defendGoddess/view/DefendGoddessView.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace DefendGoddessDefine;

constexpr int CYCLE = LoopActivityDefine::TypeGuildDup;
constexpr int EVENT_MAP = MapConsts::MapType::MAP_TYPE_DEFENDGODDESS;
constexpr double KEEP_FIGHTING_SECONDS = 1;
constexpr double HIDE_BUTTONS_DELAY = 0.1;
constexpr int BOMB_MILLISECONDS = 3000;
constexpr int GUARD_GATHER_ARGUMENT = 10;
/// After a fight that passed no stage, and so shows no result, the copy is left by itself after this count.
constexpr int LEAVE_COUNT_SECONDS = 30;
constexpr std::string_view TIP_INSTRUCTION = "TipInstructionView";

}  // namespace

// The server's refusal of a claim, a resume or a return to login frees it too.
DefendGoddessController::DefendGoddessController() {
    guardRequests(_stageClaims, {CS_FETCH_STAGE_AWARD::ID});
}

void DefendGoddessController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DefendGoddessController::onMapChange);
    // Automatic battle was just asked for, so the check is forced and does not wait for the player
    // to stand still.
    addGlobalEventHandler<Event::OnHookInDefendGoddess>([this] {
        OnHookController::get().startOnHook();
        checkMonster(true);
    });
}

void DefendGoddessController::gameStartCallback() {
    // Goes through requestPanelInfo, so the answer counts as asked for and a fight already running
    // at login does not raise the start notice.
    requestPanelInfo();
}

void DefendGoddessController::backLogin() {
    auto& model = getModel();
    model.clearSkillCd();
    model.clearMonsterList();
    stopKeepFighting();
    // A flag left set would outlive the login: the panel answer requested at the next game start
    // would open the main window unasked.
    _isOpenOnReply = false;
    _isPanelRequested = false;
    _isExitBySelf = false;
    _hasSeenFightHere = false;
}

// The window is not opened here: onSCPanelInfo opens it when the answer has filled the model, so
// it does not start from old data.
void DefendGoddessController::openEnter() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::DefendGoddess, true)) return;
    if (!LoopActivityController::get().checkIsOpen(CYCLE))
        return TipController::get().showMsgOnNode(lang(text::ActivityNotRunning));
    requestPanelInfo();
    _isOpenOnReply = true;
}

void DefendGoddessController::openMainView() {
    game().ui().open<DefendGoddessView>();
}

void DefendGoddessController::openSuccessView() {
    game().ui().open<DefendGoddessSuccessView>();
}

void DefendGoddessController::openWarningView(int number, int milliseconds, int noticeType) {
    game().ui().open<DefendGodessWarnningView>(number, milliseconds, noticeType);
}

void DefendGoddessController::closeEventMapWindows() {
    UI& ui = game().ui();
    ui.close<DefendGodessWarnningView>();
    ui.close<GoddessEndTipView>();
    ui.close(TIP_INSTRUCTION);
}

void DefendGoddessController::requestPanelInfo() {
    // Marks the next panel packet as an answer; onSCPanelInfo reads the flag to tell it from one
    // the server sent by itself.
    _isPanelRequested = true;
    sendNetMsg(CS_PANEL_INFO{});
}

void DefendGoddessController::rquestFetchAward(int stage) {
    // While a stage's claim is under way, another press for it sends nothing; onSCFetchStageAward
    // releases the stage.
    if (!_stageClaims.take(stage)) return;
    sendNetMsg(CS_FETCH_STAGE_AWARD{.stage = stage});
}

void DefendGoddessController::requestSCConveneMember() {
    sendNetMsg(CS_CONVENE_GUILD_MEMBERS{});
}

void DefendGoddessController::requestStart() {
    sendNetMsg(CS_REQUEST_START{});
}

// Entry needs a normal map and no running escort. Then the team check is asked, and the request
// goes out from its callback, not from here.
void DefendGoddessController::requestApplyEnter() {
    auto& tips = TipController::get();
    if (!MapTypeUtil::isInNormalMap()) return tips.showMsgOnNode(lang(text::CannotEnterFromThisMap));
    if (ConvoyController::get().isInConvoying()) return tips.showMsgOnNode(lang(text::NotWhileEscorting));
    TeamController::get().checkChangeMapAsk({*this, [] { sendNetMsg(CS_APPLY_ENTER_MAP{}); }});
}

// Slots count from 1: slot 1 sends the first entry of SKillId. A slot below 1 or past the list
// sends nothing.
void DefendGoddessController::requestUseSkill(int slot) {
    if (slot < 1 || slot > static_cast<int>(SKillId.size())) return;
    sendNetMsg(CS_GODDNESS_USE_SKILL{.skill_id = SKillId.at(static_cast<std::size_t>(slot - 1))});
}

void DefendGoddessController::requestExit() {
    sendNetMsg(CS_APPLY_LEAVE_MAP{});
}

bool DefendGoddessController::checkRedDoc() const {
    return getModel().hasBoxToClaim();
}

bool DefendGoddessController::getAwardStage(int stage) const {
    return getModel().getAwardStage(stage);
}

// Whole hours are compared and both ends count: with a LastHour of 21 the time would last until
// 21:59:59.
bool DefendGoddessController::checkInActivityTime() const {
    const std::time_t now = GameData::get().getServerTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour >= FirstHour && local.tm_hour <= LastHour;
}

// A player already in the copy is not asked. A yes goes through requestApplyEnter, so the map and
// the escort are checked at that moment, which may be long after the question appeared.
void DefendGoddessController::confirmJoin(int textId) {
    if (MapTypeUtil::isInDefendGoddess()) return;
    TipController::get().showConfirm(lang(text::NoticeTitle), lang(textId), {*this, [this] { requestApplyEnter(); }});
}

void DefendGoddessController::defendStartNotice() {
    confirmJoin(text::GoddessFightStarted);
}

void DefendGoddessController::onSCPanelInfo(const SC_PANEL_INFO& packet) {
    auto& model = getModel();
    // Compared before updatePanelInfo overwrites the old state; afterwards the turn to fighting
    // could no longer be seen.
    const bool turnsToFight = model.getState() != StateType::Fighting && packet.state == StateType::Fighting;
    // The question comes up when the server reports the turn unasked. An answer to the player's
    // own request shows the state in the window instead.
    if (!_isPanelRequested && turnsToFight) defendStartNotice();
    _isPanelRequested = false;
    model.updatePanelInfo(packet);
    fireGlobalEvent(Event::DefendGoddessInfoUpdate{});
    fireGlobalEvent(Event::DefendGoddessRedDoc{});
    // The window opens for a request made by openEnter alone, after the model is filled and the
    // events are out. The flag is cleared first, so one request opens it once.
    if (!_isOpenOnReply) return;
    _isOpenOnReply = false;
    openMainView();
}

void DefendGoddessController::onSCFetchStageAward(const SC_FETCH_STAGE_AWARD& packet) {
    // Released before the table is read, so the early return below does not leave the stage
    // locked.
    _stageClaims.release(packet.stage);
    auto& model = getModel();
    const int round = LoopActivityController::get().getRoundNum();
    // A stage past the table changes nothing, so that the red dot's count of received boxes stays true.
    const auto row = ConfigManager::getGoddessConfig(model.getAwardCfgName(), packet.stage);
    if (!row) return log_warn("the goddess stage table has no stage {}", packet.stage);
    // A stage lists its awards by cycle, and the entry whose cycle equals the current round is
    // taken. Without such an entry, or without its award row, no gift is shown, but the stage is
    // still marked as received.
    const auto entry = std::ranges::find(row->award_list_2, round, &GoddessRoundAward::cycle);
    const auto award = entry != row->award_list_2.end() ? ConfigManager::getAwardInfo(entry->award_id) : nullptr;
    if (award) TipController::get().showGetGiftResult(award->index);
    model.updateAwardInfo(packet.stage);
    fireGlobalEvent(Event::DefendGoddessAwardRefresh{packet.stage});
    fireGlobalEvent(Event::DefendGoddessRedDoc{});
}

// updateTraceInfo stores the packet and hands back what was there before, so beginnings, ends and
// gains are found by comparing the two. A packet that repeats the same state and power fires
// nothing.
void DefendGoddessController::onSCTracePanel(const SC_TRACE_PANEL& packet) {
    const GoddessTraceChange change = getModel().updateTraceInfo(packet);
    const bool wasFighting = change.previousState == StateType::Fighting;
    const bool isFighting = packet.state == StateType::Fighting;
    if (wasFighting && !isFighting) {
        fireGlobalEvent(Event::DefendGoddessEnd{});
        // Reads the flag and clears it in one step: the next end points the way out only if that
        // fight too was seen in the copy.
        if (std::exchange(_hasSeenFightHere, false)) pointOutTheWayOut();
    }
    // A fight that the player left runs on without him; only one seen here ends here.
    if (isFighting && MapTypeUtil::isInDefendGoddess()) _hasSeenFightHere = true;
    // A new fight takes away the count-down left from the last one, which would otherwise go on
    // running over it.
    if (!wasFighting && isFighting) {
        game().ui().close<GoddessEndTipView>();
        fireGlobalEvent(Event::DefendGoddessBegin{});
    }
    if (wasFighting != isFighting) fireGlobalEvent(Event::DefendGoddessRedDoc{});
    // The event carries the difference, not the total: from 100 to 150 it reports 50, and a fall
    // gives a negative number.
    if (packet.power != change.previousPower)
        fireGlobalEvent(Event::DefendGoddessPowerAdd{packet.power - change.previousPower});
}

// The result of a fight that passed a stage leads out of the copy; after one that passed none, the count-down does,
// unless an officer starts the next fight before it ends. The trace panel points at its way out meanwhile.
void DefendGoddessController::pointOutTheWayOut() {
    if (!MapTypeUtil::isInDefendGoddess()) return;
    fireGlobalEvent(Event::ShowArraw{});
    // With the result window already open no count-down is started beside it.
    if (game().ui().isOpened<DefendGoddessSuccessView>()) return;
    // Both conditions are tested when the count ends, not when it starts: within the 30 seconds
    // the player may have left or the next fight may have begun, and then no exit must be sent.
    const auto leave = [this] {
        if (MapTypeUtil::isInDefendGoddess() && getModel().getTraceState() != StateType::Fighting) requestExit();
    };
    game().ui().open<GoddessEndTipView>(Callback<>{*this, leave}, LEAVE_COUNT_SECONDS);
}

void DefendGoddessController::onSCCalcPanel(const SC_CALC_PANEL& packet) {
    getModel().updateResultInfo(packet);
    game().ui().close<GoddessEndTipView>();
    // When _isExitBySelf is set the window is held back here, and leaveEventMap opens it from the
    // stored result once the map has changed.
    if (packet.passStage > 0 && !_isExitBySelf) openSuccessView();
}

void DefendGoddessController::onSCReceiveConvene(const SC_RECEIVE_CONVENE&) {
    confirmJoin(text::GoddessConvened);
}

void DefendGoddessController::onSCSkillCd(const SC_SKILL_CD& packet) {
    getModel().setSkillCd(packet.list);
    fireGlobalEvent(Event::DefendGoddessUseSkill{});
}

void DefendGoddessController::onSCHearsayMonster(const SC_HEARSAY_MONSTER& packet) {
    // The notice of a wave is dropped for a player who is no longer in the copy when it arrives.
    if (MapTypeUtil::isInDefendGoddess()) openWarningView(packet.wave, packet.countdown, NoticeType::fight);
}

void DefendGoddessController::onSCExplodeNotice(const SC_EXPLODE_NOTICE& packet) {
    // The packet brings no duration, so the warning gets a fixed three seconds.
    openWarningView(packet.number, BOMB_MILLISECONDS, NoticeType::bomb);
}

void DefendGoddessController::onSCAddMons(const SC_ADD_MONS& packet) {
    getModel().addMonster(packet.list);
}

void DefendGoddessController::onSCMoveMons(const SC_MOVE_MONS& packet) {
    getModel().updateMonster(packet.list);
}

void DefendGoddessController::onSCRemoveMons(const SC_REMOVE_MONS& packet) {
    // Must come before checkMonster, which picks its target from this list and could otherwise
    // walk to a monster just removed.
    getModel().removeMonster(packet.list);
    Event::DefendGoddessRemoveMonster removed;
    for (const GoddessMonsterRecord& monster : packet.list) removed.monsterIds.push_back(monster.mon_id);
    fireGlobalEvent(removed);
    // With no monster left in the scene the next one is sought at once, rather than at the timer's
    // next tick.
    if (SceneQueries::getAllMonstersVo().empty()) checkMonster(true);
}

void DefendGoddessController::onSCMonAppearPos(const SC_MON_APPEAR_POS& packet) {
    fireGlobalEvent(
        Event::DefendGoddessMonsterRefreshPos{{static_cast<float>(packet.pos.x), static_cast<float>(packet.pos.y)}});
}

void DefendGoddessController::onSCGuardCollect(const SC_GUARD_COLLECT&) {
    // The packet just sets the callback; the message appears when the gathering calls it.
    TargetController::get().setGatherCallback(
        {*this, [] { TipController::get().showMsgOnNode(lang(text::GoddessGuardGathered, GUARD_GATHER_ARGUMENT)); }});
}

// What counts is crossing the border of the event's map type: a change between two maps of that
// type, or between two others, does neither.
void DefendGoddessController::onMapChange(const Event::MapChange& change) {
    if (change.oldMapId == 0) return;
    const bool wasIn = change.oldMapType == EVENT_MAP;
    const bool isIn = change.mapType == EVENT_MAP;
    if (wasIn && !isIn) leaveEventMap();
    if (!wasIn && isIn) enterEventMap();
}

// The order matters: the result window depends on _isExitBySelf and the stored stage, so the flag
// is cleared after that test. closeEventMapWindows runs first, so it takes away what belonged to
// the copy and not the windows opened here.
void DefendGoddessController::leaveEventMap() {
    _hasSeenFightHere = false;
    closeEventMapWindows();
    if (LoopActivityController::get().checkIsOpen(CYCLE)) openMainView();
    if (_isExitBySelf && getModel().getResultStage() > 0) openSuccessView();
    getModel().clearSkillCd();
    fireGlobalEvent(Event::DefendGoddessResul{});
    _isExitBySelf = false;
    getModel().clearMonsterList();
    stopKeepFighting();
}

void DefendGoddessController::enterEventMap() {
    OnHookController::get().startOnHook();
    // Clears the result of an earlier visit, which leaveEventMap could otherwise show again after
    // a visit without one.
    getModel().resetResultInfo();
    game().timer().delayCallback(HIDE_BUTTONS_DELAY,
                                 {*this, [] { fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{false}); }});
    // Ends a timer that may still run, so that no two check at once. It also clears _player, which
    // is why the player is fetched after it.
    stopKeepFighting();
    _keepFighting = game().timer().setTimer(KEEP_FIGHTING_SECONDS, {*this, [this] { checkMonster(false); }});
    _player = SceneController::getMainPlayerSo();
}

// Timer and player are let go together; entering, leaving and the return to login all come through
// here.
void DefendGoddessController::stopKeepFighting() {
    game().timer().killTimer(_keepFighting);
    _keepFighting = 0;
    _player = nullptr;
}

// Walks the player to the next monsters when none are in his scene but the server's list still has
// some. force is set when there is a reason to go at once; the timer passes false and leaves a
// player who attacks or moves alone.
void DefendGoddessController::checkMonster(bool force) {
    if (!MapTypeUtil::isInDefendGoddess() || !OnHookController::get().getAutoBattle()) return;
    const std::vector<GoddessMapMonster> monsters = getModel().getMonsterList();
    // One entry is not enough, since the list can hold the GoddessItemId entry, which is no
    // target. That entry and one monster make two, and the walk goes on.
    if (!SceneQueries::getAllMonstersVo().empty() || monsters.size() <= 1) return;
    // The held player object may be gone by now, so it is fetched again; if there still is none,
    // this call gives up and a later one tries again.
    if (!_player.get()) _player = SceneController::getMainPlayerSo();
    const Ptr<MainPlayerSo> player = _player.get();
    if (!player || (!force && (player->isAttackState() || player->isMoveState()))) return;
    // Takes the first fitting entry in the list's order, not the nearest one.
    const auto target =
        std::ranges::find_if(monsters, [](const GoddessMapMonster& one) { return one.mon_tid != GoddessItemId; });
    if (target == monsters.end()) return;
    // Automatic battle is started again on arrival, so that the player fights there instead of
    // standing still.
    SceneController::get().mainPlayerMoveTo(MainPlayData::get().mapId, target->pos,
                                            {.onArrival = {*this, [] { OnHookController::get().startOnHook(); }}});
}
