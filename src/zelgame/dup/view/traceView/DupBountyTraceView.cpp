/*
 * Counts down a run of fixed length and takes goal, title and awards from the accepted task rather
 * than from the dungeon's trace. active() fetches the task id and fills the panel through
 * initView(); while the id is still 0, the task-init event can supply it later and fill the panel
 * then. The countdown opens the end warning once, and the completion event stops it and lets
 * leave() skip the question.
 */
#include "zelgame/dup/view/traceView/DupBountyTraceView.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/dup_config.h"
#include "schema/task.h"
#include "texts/common.h"
#include "texts/dup.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/view/traceView/TraceContent.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"

void DupBountyTraceView::bindAllEvents() {
    bindEvent(_ui.panel.conTrace.btnQuit, &DupBountyTraceView::leave);
    bindEvent(_ui.panel.wtTitleTag.btnQuit1, &DupBountyTraceView::leave);
    // Out by the content's width alone.
    bindEvent(_ui.panel.btnHide, [this] { collapseToTag(0); });
    bindEvent(_ui.panel.btnShow, [this] { expandFromTag(); });
    bindEvent(_ui.panel.wtTitleTag.img5, [this] { expandFromTag(); });
}

void DupBountyTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::BountyDupFinish>(&DupBountyTraceView::onTaskDone);
    addGlobalEventHandler<Event::ShowArraw>(
        [this] { addGuideArrow(_ui.panel.conTrace.btnQuit, _ui.panel.wtTitleTag.btnQuit1, visibleQuitSide()); });
    addGlobalEventHandler<Event::TaskInit>(&DupBountyTraceView::onTaskInit);
}

void DupBountyTraceView::active() {
    DupTraceBase::active();
    _ui.panel->setVisible(true);
    showTag(false);
    _taskId = TaskController::get().getEnterDupTaskId();
    initView();
    DupBaseController::closeIfOpen("DupEndCutDownView");
    // Both flags are reset before the clock starts, because its callback reads _isShowEndView to
    // decide whether the warning is due.
    _isShowEndView = false;
    _isDupFinish = false;
    _clock.start(RUN_SECONDS, [this](std::int64_t left) { showSecondsLeft(left); }, {}, {.lowersFirst = true});
}

void DupBountyTraceView::deactive() {
    _clock.stop();
    // These are windows of their own, so closing the panel has to close them as well.
    DupBaseController::closeIfOpen("DupEndCutDownView");
    DupBaseController::closeIfOpen("DupExitTipsView");
    DupTraceBase::deactive();
}

void DupBountyTraceView::initView() {
    if (_taskId == 0) return;
    const auto record = TaskController::getModel().getAcceptTask(_taskId);
    const auto task = ConfigManager::getTask(_taskId);
    // If a piece is missing, the panel keeps what it showed; the content is checked because
    // front() needs an entry.
    if (!record || record->content.empty() || !task) return;
    const TaskContentEntry& goal = record->content.front();
    // Kept for onTaskDone(), which looks up the same dungeon's name again.
    _dupId = goal.id;
    const auto dungeon = _model->getDupCfg(_dupId);
    _ui.panel.conTrace.PassContent01->setText(lang(text::DefeatGoal, dungeon ? dungeon->name : "", 0, 1));
    std::vector<RewardRecord> awards;
    std::string title;
    // A branch task carries its awards itself, while a bounty's are looked up through the goal's
    // award id. Another type leaves the title empty and shows no awards.
    if (task->type == TaskKind::Branch) {
        awards = task->award;
        title = lang(text::BranchDungeonTitle);
    } else if (task->type == TaskKind::Bounty) {
        awards = TraceContent::awardsOf(goal.award_id);
        title = lang(text::BountyDungeonTitle);
    }
    _ui.panel.conTrace.Top.dup_title->setText(title);
    _ui.panel.wtTitleTag.rlabTitle->setText(title);
    AwardCells::show(_ui.panel.conTrace.awardNode.pgv1, awards, {.size = AWARD_CELL, .most = MOST_AWARDS});
}

void DupBountyTraceView::showSecondsLeft(std::int64_t secondsLeft) {
    // Tested with "at most", so the warning still opens if the count skips the exact second; the
    // flag keeps later seconds from opening it again.
    if (!_isShowEndView && secondsLeft <= END_WARNING_SECONDS) {
        _isShowEndView = true;
        DupBaseController::openWindow("DupEndCutDownView", {Callback<>{}, static_cast<int>(secondsLeft), END_KIND_RUN});
    }
    _ui.panel.conTrace.Top.second->setText(Time::getMSByTime(static_cast<double>(secondsLeft)));
}

void DupBountyTraceView::onTaskDone() {
    // Read by leave(), which from now on no longer asks.
    _isDupFinish = true;
    _clock.stop();
    const auto dungeon = _model->getDupCfg(_dupId);
    _ui.panel.conTrace.PassContent01->setText(lang(text::DefeatGoalDone, dungeon ? dungeon->name : "", 1, 1));
}

void DupBountyTraceView::leave() {
    // Only the task's completion spares the question, whatever the pass says.
    DupMainController::get().setShowExitTips(true);
    TraceExit::leaveOrAsk(whileOpen(), _isDupFinish, text::LeaveDungeonAsk);
}

void DupBountyTraceView::onTaskInit() {
    // An id already known is kept, so a repeated event does not swap the task during the run.
    if (_taskId != 0) return;
    const TaskModel& tasks = TaskController::getModel();
    const int branch = tasks.getBranchTaskId();
    const auto record = branch != 0 ? tasks.getAcceptTask(branch) : nullptr;
    const bool isForThisDungeon =
        record && !record->content.empty() && record->content.front().id == _model->getEnterDupId();
    // The branch task wins only if its first goal is the dungeon entered: in dungeon 12, a branch
    // task aimed at 15 is passed over and the bounty task's id is taken.
    _taskId = isForThisDungeon ? branch : tasks.getBountyTaskID();
    initView();
}
