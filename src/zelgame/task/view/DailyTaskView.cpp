/*
 * Shows the daily tasks as a list of cells and lets the player accept, submit, go to or finish all
 * of the guild's ring task. Resetting the list makes it ask for its cells, and each one is filled
 * as it is added, so a refresh on showing or on a task event is nothing more than a reset. The
 * buttons do not rely on what a cell displayed: they look up the guild task again when pressed and
 * do nothing if it is gone.
 */
#include "zelgame/task/view/DailyTaskView.h"

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/trump/TrumpController.h"

namespace {

using GuildCard = decltype(layout::Dailytask::TaskItem::Task);

void showRings(const GuildCard& card, int ring, int total) {
    // The bar's range is kept at 1 or more, while the text still gives the real total, such as
    // 0/0.
    card.bar->setValue(ring, std::max(total, 1));
    card.rings->setText(fmt::format("{}/{}", ring, total));
}

void showSection(const GuildCard& card, int rings, int level, int section) {
    card.sectionTitle->setText(lang(text::RingAwardTitle, rings));
    AwardCells::show(card.sectionAwards, TaskRecords::sectionAward(TaskKind::Guild, level, section), {.size = 64});
}

// There are three cases. With a record the card shows its current ring; without one, all rings
// count as done; and without a guild the rings and section are written over at the end. Finishing
// all at once needs both a record and a guild.
void fillGuildCard(const GuildCard& card, int total) {
    const auto record = task::recordOf(task::model().getGuildTaskID());
    const bool hasGuild = GuildController::getModel().getHasGuild();
    card.btnOk->setVisible(record.has_value());
    card.finishtxt->setVisible(!record);
    card.finishtxt->setText(lang(hasGuild ? text::GuildTasksAllDone : text::JoinGuildForTasks));
    card.goal->setVisible(record.has_value());
    BaseView::setWidgetEnabled(card.btnQuickFinish, record && hasGuild);
    AwardCells::show(
        card.ringAwards,
        record ? TaskRecords::ringAward(TaskKind::Guild, record->level, record->cycle) : TaskRecords::Rewards(),
        {.size = 64});
    if (record) {
        const int section = TaskRecords::sectionOf(record->cycle);
        showRings(card, record->cycle, record->total_cycle);
        // Sections count from 1, so the section times its length is the ring that completes it.
        // With 10 rings in a section, the second would be titled with 20.
        showSection(card, section * TaskDefine::RINGS_IN_A_SECTION, record->level, section);
        card.goal->setText(lang(text::RingNumber, record->cycle) + TaskController::createTaskContent(record->task_id));
        // An offered task is tested first, so it asks to be accepted before its progress is looked
        // at.
        card.btnOk->setText(lang(TaskRecords::isOffered(*record) ? text::TaskActionAccept
                                 : TaskRecords::isDone(*record)  ? text::TaskActionSubmit
                                                                 : text::WordGoTo));
    } else {
        showRings(card, total, total);
        showSection(card, total, MainPlayData::get().getLevel(), TaskDefine::SECTION_COUNT);
    }
    // The lines below replace the values set above: no rings done, and the first section's award
    // for level 1, whatever the player's level.
    if (hasGuild) return;
    showRings(card, 0, total);
    showSection(card, TaskDefine::RINGS_IN_A_SECTION, 1, 1);
}

}  // namespace

void DailyTaskView::bindAllEvents() {
    setTitle(lang(text::DailyTasksTitle));
    bindEvent(_ui.pgv1, zel::ItemAdd, &DailyTaskView::onItemAdd);
}

void DailyTaskView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskUpdate, Event::TaskInfoUpdate>(&DailyTaskView::refresh);
}

void DailyTaskView::onShow() {
    UnFullScreenViewMaster::onShow();
    refresh();
}

void DailyTaskView::refresh() {
    // Only the number of cells is given here; their content comes from onItemAdd.
    _ui.pgv1->reset(countOf(TaskDefine::DailyTaskType));
}

void DailyTaskView::onItemAdd(const zel::ItemEvent& event) {
    const layout::Dailytask::TaskItem cell{event.item};
    const auto [type, taskConfigID] = TaskDefine::DailyTaskType.at(event.index);
    cell.null->setVisible(type == TaskKind::Null);
    cell.Task->setVisible(type != TaskKind::Null);
    // Only the guild task has its card filled and its buttons bound; a cell of any other kind ends
    // here.
    if (type != TaskKind::Guild) return;
    // Pictures are numbered from 1, so index 0 takes img_dailytask01.jpg.
    cell.Task.imgGuildTaskImage->setPictureName(fmt::format("jpg/img_dailytask0{}.jpg", event.index + 1));
    // The total comes from the configuration because there may be no record to take it from.
    fillGuildCard(cell.Task, ConfigManager::getTask(taskConfigID)->total);
    bindEvent(cell.Task.btnOk, &DailyTaskView::onAction);
    bindEvent(cell.Task.btnQuickFinish, &DailyTaskView::askToFinishAll);
}

void DailyTaskView::onAction() {
    const auto record = task::recordOf(task::model().getGuildTaskID());
    if (!record) return;
    // After accepting or submitting, the window stays open and the task events refresh it. Only
    // going to the target closes it, along with the two windows it may have been entered from.
    if (TaskRecords::isOffered(*record)) return TaskController::reqTaskAccept(record->task_id);
    if (TaskRecords::isDone(*record)) return TaskController::reqTaskSubmit(record->task_id);
    TaskController::gotoTaskTarget(record->task_id);
    close();
    PlayHallController::get().closeEnter();
    TrumpController::get().closeEnter();
}

void DailyTaskView::askToFinishAll() {
    const auto record = task::recordOf(task::model().getGuildTaskID());
    if (!record) return;
    const std::int64_t cost = TaskRecords::finishAllCost(*record);
    TipController::get().showConfirmWithNomoreHintInGame(
        lang(text::FinishAllRingsAsk, cost, TaskRecords::remainingRings(*record), cost),
        {whileOpen(), [taskId = record->task_id] { TaskController::reqTaskAllFinish(taskId); }}, {}, {},
        {.showCheckBox = false});
}
