/*
 * Drives the windows of the two task chains, whose buttons accept a step, hand it in or lead the
 * player to it. The windows keep no copy of the task: each redraw reads the held record again, and
 * closes the window when there is none. Task events trigger these redraws, so a window that stays
 * open follows the chain from step to step. The hand-in flag given on opening decides whether the
 * button submits at once or goes to the target.
 */
#include "zelgame/task/view/ChainTaskViews.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "params/task.h"
#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/TaskEffects.h"
#include "zelgame/tip/TipController.h"

namespace {

// A kill target with count 3 and value 10 ends in "(3/10)". Any other kind of event, or a dungeon
// without a name, gives an empty string, and the goal line then ends after the task's own text.
std::string rebornGoal(const TaskContentEntry& target) {
    const std::string name = TaskController::getTargetName(target);
    if (target.event == TaskTarget::NpcDialog) return fmt::format("{}:{}", lang(text::TaskVerbTalk), name);
    if (target.event == TaskTarget::KillMonster)
        return fmt::format("{}:{}({}/{})", lang(text::TaskVerbKill), name, target.count, target.value);
    return target.event == TaskTarget::TyroDup && !name.empty() ? lang(text::ClearDungeonGoal, name) : "";
}

// Differs from the rebirth goal in its texts and in its third case, which counts pet merges
// instead of naming a dungeon.
std::string godPetGoal(const TaskContentEntry& target) {
    const std::string name = TaskController::getTargetName(target);
    if (target.event == TaskTarget::NpcDialog) return lang(text::GodPetGoalNpc, lang(text::TaskVerbTalk), name);
    if (target.event == TaskTarget::KillMonster)
        return lang(text::GodPetGoalKill, lang(text::TaskVerbKill), name, target.count, target.value);
    return target.event == TaskTarget::PetMerge ? lang(text::GoalPetMerges, target.count, target.value) : "";
}

int taskGodPetTid() {
    return ConfigManager::getSystemParam(param::TaskGodPetTid);
}

}  // namespace

void TaskReBornView::bindAllEvents() {
    bindEvent(_ui.btn_close, &TaskReBornView::close);
    bindEvent(_ui.btnAction, &TaskReBornView::onAction);
    UIUtil::addEffect(_ui.btnAction, TaskEffects::REBORN_BUTTON_GLOW);
}

void TaskReBornView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskUpdate>(&TaskReBornView::redraw);
    addGlobalEventHandler<Event::TaskAccept>([this] {
        // An accepted task may be the chain's next step, and the window then moves on to it. The
        // call leaves out the hand-in flag, so it falls back to false and the button goes to the
        // new step instead of submitting it.
        if (const int current = task::model().getRebornTaskId(); current != _taskId) active(current);
    });
}

void TaskReBornView::active(int taskId, bool isHandIn) {
    _taskId = taskId;
    _isHandIn = isHandIn;
    redraw();
}

void TaskReBornView::redraw() {
    const auto record = task::recordOf(_taskId);
    if (!record) return close();
    const auto row = ConfigManager::getTask(_taskId);
    _ui.btnAction->setText(lang(_isHandIn ? text::TaskHandIn : text::TaskGoThere));
    // Steps count from 1, so at cycle 3 the marks 1 to 3 are shown and the rest hidden.
    for (int step = 1; step <= countOf(_ui.mark); ++step) nth(_ui.mark, step)->setVisible(step <= record->cycle);
    _ui.bar->setValue(100 * ratioOr(record->cycle, record->total_cycle), 100);
    _ui.progress->setText(lang(text::RebornProgress, record->cycle, record->total_cycle));
    // The goal is numbered one above the cycle shown in the progress: at cycle 3 it carries the
    // numeral for 4. A number without a Chinese form leaves the place empty.
    _ui.goal->setText(fmt::format("<text color='#6d4f44'>任务{} {}{}</text>",
                                  Common::getChineseNum(record->cycle + 1).value_or(""), row->desc3,
                                  rebornGoal(TaskRecords::targetOf(*record))));
    AwardCells::showNamedRow(_ui.awards, row->award);
}

void TaskReBornView::onAction() {
    close();
    // The task may have gone since the last redraw, so it is looked up again before anything is
    // requested for it.
    if (!task::recordOf(_taskId)) return;
    if (_isHandIn) return TaskController::reqTaskSubmit(_taskId);
    // Only the way to the target switches the guide state off; handing in leaves it as it is.
    GuideController::get().setGuideState(false);
    TaskController::gotoTaskTarget(_taskId);
}

void GodPetTaskView::bindAllEvents() {
    bindEvent(_ui.btn_close, &GodPetTaskView::close);
    for (const auto& button : _ui.pages.btnPage) bindEvent(button, &GodPetTaskView::onAction);
    bindEvent(_ui.showTip, [] { TipController::get().showGodPetWithPetTid(taskGodPetTid()); });
}

void GodPetTaskView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskAccept, Event::TaskUpdate>(&GodPetTaskView::redraw);
}

// The stars, name picture and figure depend only on the configured pet, so they are set up once
// here and not on each redraw.
void GodPetTaskView::onCreate() {
    UIUtil::setBigStarImgByStep(_ui.stars, Quality::MaxTypeNumber);
    _ui.petName->setPictureName(fmt::format("img_godPetName{}.png", taskGodPetTid()));
    const auto pet = ConfigManager::getPetCfg(taskGodPetTid());
    // Its feet near the bottom of its place, so that it stands below the name.
    constexpr engine::Vec2 FIGURE_OFFSET{0, -110};
    if (pet && !pet->model.empty()) UIUtil::addEffectRo(_ui.figure, pet->model.front(), {.offset = FIGURE_OFFSET});
}

void GodPetTaskView::active(bool isHandIn) {
    _isHandIn = isHandIn;
    const auto pet = ConfigManager::getPetCfg(taskGodPetTid());
    // The figure is found under the same model name with which it was added on creation, so the
    // two places must agree. A pet without a model has no figure to restart.
    if (const auto figure = pet && !pet->model.empty() ? UIUtil::findEffect(_ui.figure, pet->model.front()) : nullptr) {
        figure->setLooping(true);
        figure->play();
    }
    GuideController::get().setGuideState(false);
    redraw();
}

void GodPetTaskView::redraw() {
    const auto record = task::model().getGodPetTaskInfo();
    if (!record) return close();
    const auto row = ConfigManager::getTask(record->task_id);
    // Being on the last cycle is not enough: at 6 of 6 with the target still open, the page
    // remains PROGRESS.
    const bool isComplete = record->cycle == record->total_cycle && TaskRecords::isDone(*record);
    // The offer is tested first, so a task still waiting to be accepted shows as OFFER whatever
    // its cycle says.
    const Page page = task::model().checkHasGodPetTaskInTrigList() ? OFFER : isComplete ? AWARD : PROGRESS;
    _ui.pages->setState(page);
    _ui.progress->setVisible(page != OFFER);
    // Both numbers are lowered by one, leaving one step uncounted: cycle 1 of 6 gives 0 and 5, and
    // cycle 6 gives 5 and 5.
    _ui.progress->setText(lang(text::GodPetProgress, record->cycle - 1, record->total_cycle - 1));
    _ui.desc->setVisible(page != AWARD);
    AwardCells::showNamedRow(_ui.awards, page == AWARD ? row->award : TaskRecords::Rewards());
    _ui.taskName->setText(page == PROGRESS ? row->name
                                           : lang(page == OFFER ? text::GodPetName : text::GodPetChainComplete));
    const std::string lead = row->desc3.empty() ? "" : row->desc3 + "<br/>";
    _ui.desc->setText(page == OFFER ? lang(text::GodPetChainOffer) : lead + godPetGoal(TaskRecords::targetOf(*record)));
}

void GodPetTaskView::onAction() {
    GuideController::get().setGuideState(false);
    const auto held = task::model().getGodPetTaskInfo();
    if (!held) return close();
    // A copy, so that the steps after closing work with the task as it was at the tap.
    const TaskRecord record = *held;
    // Accepting comes before the close, so the window stays open and the accept event redraws it.
    if (task::model().checkHasGodPetTaskInTrigList()) return TaskController::reqTaskAccept(record.task_id);
    close();
    if (_isHandIn) return TaskController::reqTaskSubmit(record.task_id);
    goAndDo(record);
}

// A step that is not done, or whose target is not a known NPC, takes the usual way to its target.
// A done step is handed in: on the spot, or for a dialogue after walking to the NPC's position.
void GodPetTaskView::goAndDo(const TaskRecord& record) {
    const TaskContentEntry target = TaskRecords::targetOf(record);
    if (!TaskRecords::isDone(record) || !SceneController::getNpcSo(target.id))
        return TaskController::gotoTaskTarget(record.task_id);
    // Captures the id by value, because the record belongs to the caller and may be gone when the
    // walk ends.
    const auto handIn = [taskId = record.task_id] { TaskController::reqTaskSubmit(taskId); };
    if (target.event != TaskTarget::NpcDialog) return handIn();
    TaskController::gotoTaskPos(target.map_id, engine::Vec2(target.xpos, target.ypos), task::owned(handIn));
}
