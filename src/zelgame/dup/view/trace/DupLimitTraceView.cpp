/*
 * Follows one stage of the limit dungeon: its goal, first-clear awards, buff stacks and a clock of
 * the time spent. The clock counts locally, one a second, from a value worked out against the
 * server's time. It begins after a delay when the panel opens or the player comes from another
 * kind of map, and at once when the map changes within the same kind. startTimer() and
 * scheduleStart() each cancel their predecessor, so at most one timer and one pending start exist.
 */
#include "zelgame/dup/view/trace/DupLimitTraceView.h"

#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/dup_config.h"
#include "schema/dup_limit_config.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/subcontroller/DupLimitController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double START_DELAY = 2;
constexpr int FIRST_CLEAR_AWARDS = 1;

DupLimitVo& limit() {
    return *DupMainController::getModel().getDupVoAs<DupLimitVo>(DupDefine::LimitType);
}

// An id of 0 and an id without a row both give index 0.
int indexOf(int dupId) {
    if (dupId == 0) return 0;
    const auto row = limit().getStageRow(dupId);
    return row ? row->index : 0;
}

}  // namespace

void DupLimitTraceView::bindAllEvents() {
    const auto& panel = _ui.panel;
    bindEvent(panel.btnHide, [this] { collapseToTag(0); });
    bindEvent(panel.btnShow, [this] { expandFromTag(); });
    bindEvent(panel.wtTitleTag, [this] { expandFromTag(); });
    bindEvent(panel.conTrace.btnQuit, &DupLimitTraceView::leave);
    bindEvent(panel.wtTitleTag.btnQuit1, &DupLimitTraceView::leave);
    bindEvent(panel.conTrace.btnTips, [this] {
        TipController::get().showHelp(lang(text::LimitDungeonRule),
                                      _ui.panel.conTrace.btnTips->convertToWorldSpace({}));
    });
}

void DupLimitTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateLimitTraceView>(&DupLimitTraceView::refreshPanel);
    addGlobalEventHandler<Event::ExitDup>(&DupLimitTraceView::onExit);
    addGlobalEventHandler(&DupLimitTraceView::onMapChange);
}

void DupLimitTraceView::active() {
    DupTraceBase::active();
    showTag(false);
    _ui.panel.conTrace.lblClock->setText(Time::getMSByTime(0));
    _ui.panel.conTrace.lblBuff->setText(lang(text::LimitBuffStacks, 0));
    // _startScheduled stays true after the delayed start has run and is cleared in deactive(), so
    // a second active() without a close between does not schedule another start.
    if (!_startScheduled) scheduleStart();
    refreshPanel();
}

void DupLimitTraceView::deactive() {
    killTimer(std::exchange(_clock, 0));
    cancelStart();
    _startScheduled = false;
    DupTraceBase::deactive();
}

std::string DupLimitTraceView::bossName() const {
    const auto& monsters = _traceVo->getMonsterList();
    if (monsters.empty()) return {};
    const auto monster = ConfigManager::findMonster(monsters.front().tid);
    return monster ? monster->name : std::string();
}

void DupLimitTraceView::refreshPanel() {
    const auto& trace = _ui.panel.conTrace;
    _ui.panel->setVisible(true);
    // The goal is one boss, the first in the monster list, so it reads 0 of 1 or 1 of 1. An empty
    // list leaves the old text.
    if (!_traceVo->getMonsterList().empty()) {
        trace.lblKill->setText(lang(text::DefeatGoal, bossName(), limit().getIsPass() ? 1 : 0, 1));
    }
    const auto row = ConfigManager::getDupCfg(_model->getEnterDupId());
    trace.lblTitle->setText(row ? row->name : std::string());
    _ui.panel.wtTitleTag.rlabTitle->setText("<text align='center'>" + lang(text::LimitDungeonTitle) + "</text>");
    showAwards();
    trace.lblBuff->setText(lang(text::LimitBuffStacks, limit()._buffCount));
    // Sets the count right against the server's time; the next tick shows it.
    _elapsed = elapsedSinceStart();
}

void DupLimitTraceView::showAwards() {
    const auto& trace = _ui.panel.conTrace;
    const int stage = _model->getEnterDupId();
    // Awards show only for a stage with a higher index than the one passed: with index 4 passed, a
    // stage of index 5 shows them, while 4 < 4 fails and the stage of index 4 shows none.
    const bool toWin = indexOf(limit()._passDupId) < indexOf(stage);
    trace.awardList->setVisible(toWin);
    trace.noAward->setVisible(!toWin);
    if (!toWin) return;
    std::vector<RewardRecord> awards;
    for (const DupLimitAward& award :
         DupLimitController::get().getLimitCfgAward(stage, limit()._cycle, FIRST_CLEAR_AWARDS)) {
        awards.push_back({.tid = award.tid, .num = award.num, .bind = award.bind, .color = award.color});
    }
    AwardCells::show(trace.awardList, awards, {.size = 56, .most = 4});
}

// A start time of 0 means there is no start to count from, which gives 0 and not the whole server
// time. Start 1000 with the server at 1075 gives 75.
std::int64_t DupLimitTraceView::elapsedSinceStart() const {
    if (_traceVo->_startTime == 0) return 0;
    return std::max<std::int64_t>(GameData::get().getServerTime() - _traceVo->_startTime, 0);
}

void DupLimitTraceView::startTimer() {
    _elapsed = elapsedSinceStart();
    killTimer(std::exchange(_clock, 0));
    showClock();
    _clock = setTimer(1, &DupLimitTraceView::showClock);
}

// Shows first and adds after: a count of 75 is drawn as 75 seconds and left at 76 for the next
// tick.
void DupLimitTraceView::showClock() {
    _ui.panel.conTrace.lblClock->setText(Time::getMSByTime(static_cast<double>(_elapsed)));
    ++_elapsed;
}

void DupLimitTraceView::scheduleStart() {
    cancelStart();
    _startScheduled = true;
    _pendingStart = game().timer().delayCallback(START_DELAY, {whileOpen(), [this] {
                                                                   // The start has fired, so its handle is dropped;
                                                                   // cancelStart() would otherwise try to stop it
                                                                   // later.
                                                                   _pendingStart.reset();
                                                                   startTimer();
                                                               }});
}

void DupLimitTraceView::cancelStart() {
    if (_pendingStart) game().timer().stopDelayCallback(*_pendingStart);
    _pendingStart.reset();
}

void DupLimitTraceView::onMapChange(const Event::MapChange& change) {
    // Without a map before there is no kind to compare: it counts as arriving from elsewhere.
    if (change.oldMapId == 0 || change.oldMapType != change.mapType) return scheduleStart();
    startTimer();
    OnHookController::get().startHookByCondition();
}

void DupLimitTraceView::onExit() {
    killTimer(std::exchange(_clock, 0));
    _elapsed = 0;
    if (!_traceVo->getMonsterList().empty())
        _ui.panel.conTrace.lblKill->setText(lang(text::DefeatGoalDone, bossName(), 1, 1));
    limit()._buffCount = 0;
}

void DupLimitTraceView::leave() {
    TraceExit::leaveOrAsk(whileOpen(), limit().getIsPass(), text::LeaveLimitStageAsk, [this] {
        // A start still waiting is cancelled first, so that the clock does not begin while the
        // exit is under way.
        cancelStart();
        DupMainController::get().requestExitDup();
    });
}
