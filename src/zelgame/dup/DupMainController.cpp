/*
 * Steers a dungeon run from the request to enter until the results, using the rows of `DupDefine`
 * to choose what each kind does. A granted entry stores the dungeon's id and type in the model,
 * and the map change that follows leads to `onArrive` and `beginRun`. A pass notice may start
 * timers for auto-battle and the exit window, and `onLeave` cancels them before it asks for the
 * lobby data or the report. Results go into the model first and are then shown by the kind's
 * sub-controller. The entered id and type are shared by nearly all these steps, so they must be
 * set before the player arrives.
 */
#include "zelgame/dup/DupMainController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/dup_config.h"
#include "schema/task.h"
#include "texts/common.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/dup/topics/DupExpDungeon.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/dup/topics/DupSinglePanels.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/dup/view/dupView/DupPushView.h"
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"
#include "zelgame/dup/view/resultView/DupStressSuccessView.h"
#include "zelgame/dup/view/resultView/DupSuccessView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/LotteryEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/topics/TaskAutoDo.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double HOOK_RESTART_DELAY = 2;
// Longer than `HOOK_RESTART_DELAY`, so auto-battle has been running again for a second when the
// exit window opens.
constexpr double EXIT_TIPS_DELAY = 3;
constexpr double ARROW_DELAY = 2;
constexpr double LATE_REPORT_DELAY = 1;
constexpr double LOTTERY_EXIT_DELAY = 1;
constexpr int LOTTERY_EXIT_SECONDS = 15;
constexpr int CODE_WRONG_MAP = 3;
// Lies beyond the nine texts of `DupApplyErrorTips`, so `onSCDupApply` has to treat it on its own.
constexpr int CODE_ACTIVITY_CLOSED = 12;

void floatText(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

// May give null, so callers test the result before using it.
Ptr<DupBaseController> kindController(int type) {
    return DupMainController::getModel().getDupController(type);
}

}  // namespace

DupMainController::DupMainController() {
    guardRequests(getModel().sweepLatches(), {CS_DUP_SWEEP::ID});
    guardRequests(getModel().limitSweepLatch(), {CS_DUP_LIMIT_SWEEP::ID});
    guardRequests(getModel().ticketLatches(), {CS_DUP_REGION_BUY::ID});
}

void DupMainController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DupMainController::onMapChange);
    addGlobalEventHandler<Event::SystemReset>(&DupMainController::gameStartCallback);
    addGlobalEventHandler<Event::CloseLotteryView>(&DupMainController::onLotteryClosed);
    // Of the newly opened functions only the VIP dungeon's matters here; its panel is asked for at
    // once.
    addGlobalEventHandler<Event::NewFuncOpen>([this](const Event::NewFuncOpen& opened) {
        if (opened.funcId == DupDefine::DupVipFunOpenID) requestPanel(DupDefine::Panel::Vip);
    });
}

void DupMainController::onSCDupExpCharacter(int source, std::int64_t gain) {
    DupExpDungeon::get().onSCDupExpCharacter(source, gain);
}

void DupMainController::onSCDupExpPet(int source, std::int64_t gain) {
    DupExpDungeon::get().onSCDupExpPet(source, gain);
}

void DupMainController::gameStartCallback() {
    using enum DupDefine::Panel;
    // Names each panel except `None`. A new `Panel` value has to be added here as well as to
    // `requestPanel` to be loaded at this point.
    for (const auto panel : {Exp, Multi, Stress, Vip, Push, Stress2, Limit}) requestPanel(panel);
    DupRooms::get().clearOwnRoom();
}

void DupMainController::backLogin() {
    // The timers and the stored callback belong to the session that ends; left in place, they
    // could act in the next one.
    cancelPending();
    _failCallback = {};
    for (const auto& kind : DupDefine::typeRows()) {
        // Each kind that has a value object clears its own data; a kind without one is passed
        // over.
        if (const auto vo = getModel().getDupVo(kind.type)) vo->backLogin();
    }
    getModel().clearEntered();
    getModel().getDupTraceVo().forget();
}

// The one place that maps a `Panel` to its request. The switch has no default, so a compiler can
// warn when a new value is not handled. `Stress2` goes to the pressure view's request, not to a
// second stress request.
void DupMainController::requestPanel(DupDefine::Panel panel) {
    using enum DupDefine::Panel;
    switch (panel) {
        case None: return;
        case Multi: return DupRooms::get().requestMultiDupInfo();
        case Stress: return DupStagePanels::get().requsetStressInfo();
        case Stress2: return DupStagePanels::get().requestPressureViewInfo();
        case Limit: return DupStagePanels::get().requestDupLimitPanel();
        case Exp: return DupExpDungeon::get().requestExpViewInfo();
        case Vip: return DupSinglePanels::get().requestVipViewInfo();
        case Push: return DupSinglePanels::get().requestPushViewInfo();
    }
}

// Restores the entered state when the game starts inside a dungeon, where no entry answer has set
// it. The dungeon is found by its first map. If the map belongs to none, a warning is logged and
// nothing is changed.
void DupMainController::enterGameInDupSceneCallback() {
    const int mapId = MainPlayData::get().mapId;
    const auto dupId = getModel().getDupIDByMapId(mapId);
    const auto row = dupId ? getModel().getDupCfg(*dupId) : nullptr;
    if (!row) return log_warn("map {} is the first map of no dungeon", mapId);
    // Id and type are set before the trace panel is shown and before the events fire, so that
    // whatever reads the model then finds the right dungeon.
    getModel().setEnterDupID(row->id);
    getModel().setEnterDupType(row->type);
    if (const auto kind = kindController(row->type)) kind->showDupTraceView(row->type);
    fireGlobalEvent(Event::ShowTrace{});
    fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{false});
}

void DupMainController::requestActivityDupBuff(int buffId, int x, int y) {
    DupRooms::get().requestActivityDupBuff(buffId, x, y);
}

void DupMainController::openDupMultiApplyList() {
    DupMultiController::get().openHelpView(DupDefine::Agree, 0);
}

// Returns the result of opening `DupView`, and false in every other case. For the limit dungeon
// that holds even when its own window has been opened, so false does not mean that nothing
// appeared.
bool DupMainController::openEnter(int type) {
    if (MapTypeUtil::isInDup()) {
        floatText(text::NotInsideDungeon);
        return false;
    }
    const FuncOpenController& functions = FuncOpenController::get();
    if (type == DupDefine::LimitType) {
        if (!functions.isFuncOpen(FuncOpenDefine::FuncId::DupLimitBoss, true)) return false;
        if (LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeLimitDup)) {
            DupBaseController::openWindow("DupLimitView", {});
        } else {
            floatText(text::ActivityNotOpen);
        }
        return false;
    }
    const auto kind = DupDefine::typeRow(type);
    // A type without a row falls back to the exp dungeon's function.
    const int function = kind ? kind->funcId : DupDefine::DupExpFunOpenID;
    // Both functions have to be open. If the first is closed, the second is not asked. For kinds
    // that name no `funcId`, such as push, both checks are for the same function.
    if (!functions.isFuncOpen(function, true) || !functions.isFuncOpen(DupDefine::DupExpFunOpenID, true)) return false;
    return DupBaseController::openWindow("DupView", {type});
}

// This and the three guide methods below act on a window that is already open; without it they do
// nothing.
void DupMainController::guideEnterPetDup() {
    if (const auto page = game().ui().findView<DupPushView>()) page->onStart();
}

void DupMainController::guideExitPushDup() {
    if (const auto result = game().ui().findView<DupSuccessView>()) result->onExit();
}

void DupMainController::guideExitExpDup() {
    if (const auto result = game().ui().findView<DupExpSuccessView>()) result->onClose();
}

void DupMainController::guideExitStressDup() {
    if (const auto result = game().ui().findView<DupStressSuccessView>()) result->onBtnExitClicked(true);
}

void DupMainController::closeDupView() {
    if (game().ui().findView("DupView")) game().ui().close("DupView");
}

void DupMainController::openBossNotice() {
    DupBaseController::openWindow("BossNoticeView", {});
}

void DupMainController::showBossWarning() {
    DupBaseController::openWindow("BossWarningView", {});
}

void DupMainController::requestEnterDup(int dupId, int enterFlag, int payFlag, Callback<> declined) {
    // The entry goes on only in the callback, after the team check. The map is therefore tested at
    // that later moment, as the player may have moved in between, and the arguments are captured
    // by value.
    TeamController::get().checkChangeMapAsk(
        {this,
         [dupId, enterFlag, payFlag] {
             const int type = DupMainController::getModel().getDupTypeById(dupId);
             // Region and extraterritorial boss dungeons may also be entered from the
             // extraterritorial war map; the other kinds need a normal map.
             const bool fieldKind = type == DupDefine::RegionType || type == DupDefine::ExtraterritorialBoss;
             if (!MapTypeUtil::isInNormalMap() && !(MapTypeUtil::isInExtraterritorialWar() && fieldKind)) {
                 return floatText(text::DungeonNeedsNormalMap);
             }
             sendNetMsg(CS_DUP_APPLY{.dup_id = dupId, .enter_flag = enterFlag, .pay_flag = payFlag});
             // Notes only which dungeon was asked for. The entered id is set by `onSCDupApply`
             // when the server agrees.
             DupMainController::getModel().setRequireDupID(dupId);
         }},
        {}, std::move(declined));
}

void DupMainController::requestExitDup(int flag) {
    // Fires before the server has answered, so listeners react to the wish to leave, not to the
    // map change.
    fireGlobalEvent(Event::ExitDup{});
    sendNetMsg(CS_DUP_EXIT{.flag = flag});
}

void DupMainController::requestDupReport() {
    sendNetMsg(CS_DUP_REPORT{});
}
void DupMainController::requestSweepDup(int dupId) {
    // A second tap before the answer would sweep again and spend the tickets twice.
    if (!getModel().sweepLatches().take(dupId)) return;
    sendNetMsg(CS_DUP_SWEEP{.dup_id = dupId});
}
void DupMainController::requestReceiveSweepAward(int type) {
    sendNetMsg(CS_DUP_SWEEP_AWARD{.dup_type = type});
}
void DupMainController::requestReslutAward() {
    sendNetMsg(CS_DUP_GET_RESULT_AWARD{});
}
void DupMainController::requsetContinueFight(int dupId) {
    sendNetMsg(CS_DUP_NEXT{.dup_id = dupId});
}
void DupMainController::requsetLottery() {
    sendNetMsg(CS_DUP_ROLL{});
}
void DupMainController::requestLotteryAward() {
    sendNetMsg(CS_DUP_ROLL_AWARD{});
}

// The mark is kept by the sub-controller of the entered kind; `onLeave` reads it to decide whether
// the tips are closed.
void DupMainController::setShowExitTips(bool show) {
    if (const auto kind = kindController(getModel().getEnterDupType())) kind->setShowExitTips(show);
}

void DupMainController::onSCDupApply(const SC_DUP_APPLY& packet) {
    if (packet.result == 0) {
        const auto row = getModel().getDupCfg(packet.dup_id);
        if (!row) return;
        // The trace is reset and the id and type are stored before `EnterDup` fires, so that its
        // listeners see the new dungeon.
        getModel().initTrace();
        getModel().setEnterDupID(packet.dup_id);
        getModel().setEnterDupType(row->type);
        fireGlobalEvent(Event::EnterDup{packet.dup_id});
        // Clears the mark that an earlier pass of this kind may have left.
        if (const auto vo = getModel().getDupVo(row->type)) vo->setIsPass(false);
        return;
    }
    // Comes before the table lookup, which also has a text for code 3.
    if (packet.result == CODE_WRONG_MAP) return floatText(text::CannotEnterFromThisMap);
    if (packet.result == CODE_ACTIVITY_CLOSED) return floatText(text::ActivityNotOpen);
    if (const auto tip = DupDefine::DupApplyErrorTips(packet.result)) floatText(*tip);
}

void DupMainController::onSCDupEnterCd(const SC_DUP_ENTER_CD& packet) {
    // The kind comes from the packet's dungeon, so this works whatever dungeon the model holds as
    // entered.
    const auto kind = kindController(getModel().getDupTypeById(packet.dup_id));
    if (kind) kind->showDupBeginCutDownView({.dupId = packet.dup_id, .cd = packet.cd});
}

Ptr<const DupDefine::DupTypeRow> DupMainController::enteredKind() const {
    // The id is tested and not the type, because type 0 is a real kind, `TyroType`.
    if (getModel().getEnterDupId() == 0) {
        log_warn("no dungeon is entered");
        return nullptr;
    }
    return DupDefine::typeRow(getModel().getEnterDupType());
}

void DupMainController::onMapChange(const Event::MapChange& change) {
    OnHookController& hook = OnHookController::get();
    // An old map id of 0 means that there was no map before. Auto-battle may then resume inside a
    // dungeon, but the arrival steps with their count-down are skipped.
    if (change.oldMapId == 0) {
        if (DupModel::checkMapInDup(change.mapType)) hook.startHookByCondition();
        return;
    }
    const DupModel& model = getModel();
    if (model.checkEnterPressureDup(change.oldMapType, change.mapType)) hook.startHookByCondition();
    // Going on to the next boss challenge takes the same path as a first arrival; `onArrive` tells
    // the two apart by the old map.
    if (DupModel::checkEnterDup(change.oldMapType, change.mapType) ||
        model.checkContinueStressDup(change.oldMapType, change.mapType)) {
        onArrive(change.oldMapType);
    } else if (DupModel::checkExitDup(change.oldMapType, change.mapType)) {
        onLeave();
    }
    // Also between two maps of one dungeon: the way to the old map's exit ends here.
    DupExpDungeon::get().onMapChanged();
    LotteryController::get().closeUI();
}

void DupMainController::onArrive(int oldMapType) {
    UI& ui = game().ui();
    if (ui.findView("TaskSubmitBountyView")) ui.close("TaskSubmitBountyView");
    TipController::get().closeAllTips();
    // The dungeon the server took the player into, which a game master or an invitation may have chosen.
    const bool story = DramaController::get().hasBeginDramaForDup(getModel().getEnterDupId());
    // A multi-player dungeon or one that opens with a story gets no count-down from here. With a
    // story, auto-battle is not started either.
    if (MapTypeUtil::isInMulDup() || story) {
        fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowSkillIcon});
        if (!story) OnHookController::get().startOnHook();
        return;
    }
    if (DupModel::checkMapInDup(oldMapType)) return;  // onwards in a boss challenge
    // Auto-battle rests until `beginRun` starts it again, so the player does not fight during the
    // count-down.
    OnHookController::get().stopOnHook();
    const auto kind = enteredKind();
    if (!kind) return;
    switch (kind->begin) {
        case DupDefine::Begin::AtOnce:
            // While a story is playing, the run is not begun from here.
            if (!DramaController::get().isInDrama()) beginRun();
            return;
        case DupDefine::Begin::Nothing: return;
        case DupDefine::Begin::CountDown:
            DupBaseController::get().showDupBeginCutDownView({.callBack = {this, [this] { beginRun(); }}});
            return;
    }
}

void DupMainController::beginRun() {
    fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowSkillIcon});
    const auto kind = DupDefine::typeRow(getModel().getEnterDupType());
    // Only the push row sets this flag; a type without a row gets plain auto-battle.
    if (kind && kind->hookByCondition) {
        OnHookController::get().startHookByCondition();
    } else {
        OnHookController::get().startOnHook();
    }
}

void DupMainController::onLeave() {
    UI& ui = game().ui();
    TipController::get().closeAllTips();
    OnHookController::get().stopOnHook();
    if (ui.findView("DupExitTipsView")) ui.close("DupExitTipsView");
    // The count-down window closes without starting the run.
    if (ui.findView("DupBeginCutDownView")) ui.close("DupBeginCutDownView");
    // Without this, an exit window or an auto-battle restart scheduled by a pass could still come
    // up outside the dungeon.
    cancelPending();

    const int type = getModel().getEnterDupType();
    if (_failCallback) {
        // The member is emptied before the callback runs, so it runs once, and a callback that
        // stores a new one does not lose it. It takes the place of the usual requests after
        // leaving.
        std::exchange(_failCallback, {})();
    } else if (const auto kind = DupDefine::typeRow(type)) {
        // By the row, so that a kind asks for its report even before its sub-controller is there.
        askAfterLeaving(*kind);
    }
    const auto controller = kindController(type);
    // Without a sub-controller there is no trace panel to remove, and the entered state is cleared
    // right here.
    if (!controller) return getModel().clearEntered();
    controller->removeDupTraceView();
    if (controller->getShowExitTips()) TipController::get().closeTips();
}

// The multi-player kind, for example, asks for its panel and then the report; the region kind
// names no panel, so only the report is asked for; push leaves the choice to its sub-controller.
void DupMainController::askAfterLeaving(const DupDefine::DupTypeRow& kind) {
    if (kind.afterExit == DupDefine::AfterExit::SubControllerAsks) {
        if (const auto controller = kindController(kind.type)) controller->requestViewDataWhenExitDup();
        return;
    }
    requestPanel(kind.panel);
    requestDupReport();
}

void DupMainController::onSCDupPassPrompt(const SC_DUP_PASS_PROMPT& packet) {
    const auto kind = enteredKind();
    if (!kind) return;
    using enum DupDefine::OnPass;
    const auto vo = getModel().getDupVo(kind->type);
    switch (kind->onPass) {
        case Prompt:
        case PromptAndExitTip: return promptPass(*kind);
        case ExitAndReportLater:
        case ExitAndAskPanel:
            if (vo) vo->setIsPass(true);
            // Only the local event is fired here; unlike `requestExitDup`, this sends no exit
            // request to the server.
            fireGlobalEvent(Event::ExitDup{});
            if (kind->refreshTrace) kind->refreshTrace();
            // The limit dungeon takes this branch and asks for its panel and report at once. The
            // pressure dungeon goes on below and asks for the report one second later.
            if (kind->onPass == ExitAndAskPanel) {
                requestPanel(kind->passPanel);
                return requestDupReport();
            }
            game().timer().delayCallback(LATE_REPORT_DELAY, {this, [this] { requestDupReport(); }});
            return;
        case ExitAtOnce: return requestExitDup();
        case ReportAndCountDown:
            requestDupReport();
            // The seconds are left in the model, because the result window opens only when the
            // report arrives.
            getModel().setAutoExitCountDownTime(packet.cd);
            return;
    }
}

// For the `TyroType` row, auto-battle stops at once, starts again after 2 seconds together with
// the arrow event, and after 3 seconds the exit window opens with a count of 15. A kind with plain
// `Prompt` gets the stop, the event and the arrow only.
void DupMainController::promptPass(const DupDefine::DupTypeRow& kind) {
    if (const auto vo = getModel().getDupVo(kind.type)) vo->setIsPass(true);
    OnHookController::get().stopOnHook();
    fireGlobalEvent(Event::PromptDup{});
    if (kind.onPass == DupDefine::OnPass::PromptAndExitTip) {
        // A second notice would otherwise overwrite the handles and leave the earlier timers
        // running with no way to stop them.
        cancelPending();
        _hookRestart = game().timer().delayCallback(HOOK_RESTART_DELAY, {this, [this] {
                                                                             // The timer is spent, so its handle is dropped
                                                                             // first; `cancelPending` must not try to stop it
                                                                             // later.
                                                                             _hookRestart.reset();
                                                                             OnHookController::get().startOnHook();
                                                                         }});
        const int seconds = kind.exitTipSeconds;
        _exitTips = game().timer().delayCallback(EXIT_TIPS_DELAY, {this, [this, seconds] { openExitTips(seconds); }});
    }
    // Not cancelled on leaving: the arrow only points at a leave button that may have gone.
    game().timer().delayCallback(ARROW_DELAY, {this, [] { fireGlobalEvent(Event::ShowArraw{}); }});
}

void DupMainController::onLotteryClosed() {
    // A branch task's dungeon is left by itself once its wheel has been spun.
    const auto task = ConfigManager::getTask(TaskController::get().getEnterDupTaskId());
    if (!task || task->type != TaskDefine::TYPE::Branch) return;
    // Replaces an exit window still waiting from `promptPass` and drops its auto-battle restart
    // too. The new window opens after 1 second and counts 15, whatever the kind's row says.
    cancelPending();
    _exitTips =
        game().timer().delayCallback(LOTTERY_EXIT_DELAY, {this, [this] { openExitTips(LOTTERY_EXIT_SECONDS); }});
}

void DupMainController::openExitTips(int seconds) {
    _exitTips.reset();
    // The window receives `requestExitDup` as its callback, along with the seconds to count.
    game().ui().open("DupExitTipsView", {}, {Callback<>{this, [this] { requestExitDup(); }}, seconds});
}

void DupMainController::cancelPending() {
    // Goes over both handles by address, so that each is stopped if set and then emptied; an empty
    // handle is simply passed over.
    for (auto* pending : {&_hookRestart, &_exitTips}) {
        if (*pending) game().timer().stopDelayCallback(**pending);
        pending->reset();
    }
}

// Relies on the packet's type, not on the entered one.
void DupMainController::onSCDupExitPrompt(const SC_DUP_EXIT_PROMPT& packet) {
    const auto kind = kindController(packet.dup_type);
    if (kind) kind->showDupFailView({packet.advanceType, packet.dup_type, packet.dup_id});
}

void DupMainController::onSCDupReport(const SC_DUP_REPORT& packet) {
    const auto row = getModel().getDupCfg(packet.dup_id);
    if (!row) return;
    // The awards are stored before either way out below, so they are kept even when no success
    // window is shown.
    getModel().updateResultAwardData(row->type, packet.award_list);
    const auto kind = kindController(row->type);
    // A story dungeon shows its result only if its row has `showsuccess` set to 1; otherwise the
    // player goes straight on with the task.
    if (row->type == DupDefine::TyroType && row->showsuccess != 1) return TaskAutoDo::continueDoTask();
    if (kind) {
        kind->showDupSuccessView(DupDefine::Success, {.dupId = packet.dup_id,
                                                      .dupType = row->type,
                                                      .passTime = packet.pass_time,
                                                      .awardList = packet.award_list,
                                                      .paramsList = packet.params_list});
    }
}

void DupMainController::onSCDupResultAward(const SC_DUP_RESULT_AWARD& packet) {
    const auto row = getModel().getDupCfg(packet.dup_id);
    // The story dungeon is left out entirely: no awards are stored and no exit event fires.
    if (!row || row->type == DupDefine::TyroType) return;
    getModel().updateResultAwardData(row->type, packet.award_list);
    fireGlobalEvent(Event::ExitDup{});
    if (const auto kind = kindController(row->type)) {
        kind->showDupSuccessView(DupDefine::Success, {.dupId = packet.dup_id,
                                                      .dupType = row->type,
                                                      .nextDupId = packet.next_dup_id,
                                                      .passTime = packet.pass_time,
                                                      .awardList = packet.award_list});
    }
}

void DupMainController::onSCDupSweep(const SC_DUP_SWEEP& packet) {
    // Released before the check for an empty list; otherwise an answer without records would leave
    // the latch taken and block further sweeps of that dungeon.
    getModel().sweepLatches().releaseAll();
    if (packet.sweep_list.empty()) return log_warn("a sweep of kind {} without records", packet.dup_type);
    getModel().updateSweepAwardData(packet.dup_type, packet.sweep_list);
    const auto kind = kindController(packet.dup_type);
    if (!kind) return;
    // `front()` relies on the check above. After a sweep of three runs the window gets the first
    // record's dungeon id, while all three records are in the model.
    kind->showDupSuccessView(DupDefine::Sweep, {.dupId = packet.sweep_list.front().dup_id, .dupType = packet.dup_type});
    // For kinds other than pressure, the sub-controller asks again for its lobby data, which the
    // sweep may have changed.
    if (packet.dup_type != DupDefine::PressureType) kind->requestViewDataWhenExitDup();
}

void DupMainController::onSCDupRollList(const SC_DUP_ROLL_LIST& packet) {
    // The list is stored before the event fires, so that listeners can read it; `onSCDupRoll`
    // keeps the same order for the winning slot.
    LotteryController::get().setLotteryAwardList(packet.list);
    fireGlobalEvent(Event::ActiveLottery{});
}

void DupMainController::onSCDupRoll(const SC_DUP_ROLL& packet) {
    LotteryController::get().setLotteryResult(packet.slot);
    fireGlobalEvent(Event::ActiveLotteryResult{});
}
