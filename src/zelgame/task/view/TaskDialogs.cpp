/*
 * Drives the dialogs in which a task is accepted and handed in. In both, loadTaskInfo() fills the
 * window and stores the id that the later request uses. TaskAcceptView sends its request from
 * accept(), reached by the button or the end of the count, so its close button accepts nothing.
 * TaskSubmitView sends its request from onHide(), so its buttons and its count merely close it.
 */
#include "zelgame/task/view/TaskDialogs.h"

#include "core/ui/UIUtil.h"
#include "schema/scene.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/TaskEffects.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int TASK_DIALOG_SECONDS = 15;
constexpr int LAST_LEVEL_WITH_ARROW = 49;

// Without a row for the scene or the NPC only the speaker is hidden; the title and the words still
// show.
void showSpeech(const layout::TaskSpeech& speech, const TaskRow& row, const std::string& words, int mapId, int npcId) {
    speech.title->setText(row.name);
    speech.content->setText("<text>" + words + "</text>");
    const auto scene = ConfigManager::getScene(mapId);
    const auto npc = scene ? ConfigManager::findSceneNpc(*scene, npcId) : nullptr;
    speech.speaker->setVisible(static_cast<bool>(npc));
    if (!npc) return;
    speech.speaker.npcName->setText(npc->name);
    speech.speaker.head->setPictureName("icons/npc/" + std::to_string(npc->headid) + ".png");
}

// A task of the extraterritorial war is paid by the region its target index names, not by its own
// row. An unknown region gives an empty list.
TaskRecords::Rewards handInRewards(const TaskRow& row) {
    if (row.type != TaskKind::ExtraterritorialWar) return row.award;
    const auto region = ConfigManager::getExtraterritorialTaskConfig(task::targetOf(row.id).index);
    return region ? region->reward : TaskRecords::Rewards();
}

}  // namespace

void TaskAcceptView::bindAllEvents() {
    bindEvent(_ui.btn_ok, &TaskAcceptView::accept);
    bindEvent(_ui.btn_close, &TaskAcceptView::close);
    UIUtil::addEffect(_ui.btn_ok, TaskEffects::BUTTON_GLOW);
}

void TaskAcceptView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MapChange>(&TaskAcceptView::close);
}

void TaskAcceptView::active(int taskId) {
    // The count starts before loadTaskInfo(), which may close the window. Started afterwards, it
    // would run on for a window that has already been closed.
    _countdown.start(
        TASK_DIALOG_SECONDS, [this](std::int64_t left) { _ui.timer->setText(lang(text::TaskDialogCountdown, left)); },
        [this] { accept(); });
    loadTaskInfo(taskId);
}

void TaskAcceptView::loadTaskInfo(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    if (!row) return close();
    _taskId = taskId;
    showSpeech(_ui.speech, *row, row->desc1, row->start_npc_scene, row->start_npc);
}

void TaskAcceptView::accept() {
    TaskController::reqTaskAccept(_taskId);
    // The team is called only for the team loop, and only when it has more than one member.
    if (_taskId == task::teamLoopId() && TeamController::get().getTeamMemberNum() > 1) task::summonTeam();
    close();
}

void TaskSubmitView::bindAllEvents() {
    bindEvent(_ui.btn_ok, &TaskSubmitView::close);
    bindEvent(_ui.btn_close, &TaskSubmitView::close);
    UIUtil::addEffect(_ui.btn_ok, TaskEffects::BUTTON_GLOW);
}

void TaskSubmitView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::StartChangeFlyMap>([this] {
        // Must be set before close(), because onHide() reads it to decide whether to hand the task
        // in.
        _isChangingMap = true;
        close();
    });
}

void TaskSubmitView::active(int taskId) {
    // Cleared at each opening, or a flight that closed the window earlier would keep this task
    // from being handed in.
    _isChangingMap = false;
    loadTaskInfo(taskId);
}

void TaskSubmitView::loadTaskInfo(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    // An id of 0 tells onHide() that there is nothing to hand in, so it has to be stored before
    // the close below.
    _taskId = row ? taskId : 0;
    if (!row) return close();
    showSpeech(_ui.speech, *row, row->desc2, row->end_npc_scene, row->end_npc);
    AwardCells::show(_ui.awards, handInRewards(*row));
    pointAtButton();
}

void TaskSubmitView::pointAtButton() {
    const auto guide = ConfigManager::getTaskGuide(_taskId);
    // The size is checked first because the second entry of taskdialog is read below. Level 49
    // still gets the arrow, level 50 does not.
    if (!guide || guide->taskdialog.size() < 2 || MainPlayData::get().getLevel() > LAST_LEVEL_WITH_ARROW) return;
    if (!GuideController::getGuideConfigArg(guide->taskdialog, true) || guide->taskdialog.at(1) != 1) return;
    GuideController::get().createGuideArrow(_ui.btn_ok, lang(text::ClickToTake), GuideDefine::GUIDE_ARROW_DIR::RIGHT);
    // Remembered so that onHide() removes an arrow only if this window made one.
    _showsArrow = true;
}

void TaskSubmitView::onShow() {
    View::onShow();
    HudController::get().hideLeftPanel();
    // The end of the count also refreshes the trace, which a close by button does not do here.
    const auto onEnd = [this] {
        HudController::get().refreshTraceView();
        close();
    };
    _countdown.start(
        TASK_DIALOG_SECONDS, [this](std::int64_t left) { _ui.timer->setText(lang(text::TaskDialogCountdown, left)); },
        onEnd);
}

void TaskSubmitView::onHide() {
    View::onHide();
    _countdown.stop();
    // The tip of an award goes with the hand-in, also when it closes itself at the end of its count.
    TipController::get().closeAllTips();
    if (std::exchange(_showsArrow, false)) GuideController::get().removeGuideArrow();
    // Cleared as it is read, so that hiding the window again submits nothing.
    const int taskId = std::exchange(_taskId, 0);
    // On a change of map both the requests and the return of the left panel are left out.
    if (_isChangingMap) return;
    HudController::get().showLeftPanel();
    // The convoy task sends its finish request first and then goes through the ordinary hand-in as
    // well.
    if (taskId == TaskDefine::ExtraterritorialWarConvoyTaskId) TaskController::rqeFinishTask(taskId);
    if (taskId != 0) TaskController::reqTaskSubmit(taskId);
}
