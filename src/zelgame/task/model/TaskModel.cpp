/*
 * Holds the offered and accepted task lists and answers questions about them. updateTaskInfo
 * replaces both lists, drops tasks without a table row, copies offered tasks into accept_task,
 * adds the client's own entries, sorts by rank and only then lets the guide look at the result.
 * updateTask and delTask change single records in both lists and rebuild scene_task_info, the map
 * behind the NPC queries; updateTaskInfo does not touch that map, so it needs a separate
 * updateSceneTaskInfo. Lookups by id or type scan the vectors and take the first match, so list
 * order decides which task of a type counts as current.
 */
#include "zelgame/task/model/TaskModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/utils/Common.h"
#include "params/task.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/task.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskEvents.h"

using TaskRecords::typeOf;

namespace {

// A template so that one body serves const and mutable lists: a const list yields a pointer to a
// const record, while updateTask gets one it can write through.
template <class List>
auto recordWithId(List& records, int taskId) {
    const auto found = std::ranges::find(records, taskId, &TaskRecord::task_id);
    return Ptr{found == records.end() ? nullptr : &*found};
}

// The type is not part of the record, so each comparison looks up the task's row. The first match
// in list order wins.
Ptr<const TaskRecord> recordOfType(const std::vector<TaskRecord>& records, int type) {
    const auto found = std::ranges::find(records, type, [](const auto& record) { return typeOf(record.task_id); });
    return found == records.end() ? nullptr : &*found;
}

// The predicate for erase_if in updateTaskInfo. traceRank and updateSceneTaskInfo read rows
// without a null check and rely on it; ids that the client adds itself come after the filter and
// need a row too.
bool isUnknownTask(const TaskRecord& record) {
    if (ConfigManager::getTask(record.task_id)) return false;
    log_warn("task {} has no row", record.task_id);
    return true;
}

bool isAwardTaken(const TaskRecord& record) {
    return TaskRecords::isDone(record) && record.state == TaskState::TaskGetAward;
}

/// A branch task that is still out of reach stands with the team's.
int traceRank(const TaskRecord& record) {
    const auto row = ConfigManager::getTask(record.task_id);
    // With the player at level 35, a branch task of level 40 ranks as a team task; from level 40
    // on it ranks as a branch task again.
    const bool isOutOfReach = row->type == TaskKind::Branch && row->level > MainPlayData::get().getLevel();
    return TaskDefine::TypeSort(isOutOfReach ? TaskKind::Team : row->type);
}

}  // namespace

void TaskModel::clearData() {
    // Assigns the base part alone, which puts the guide back to its defaults. The next checkGuide
    // then merely remembers the list it finds instead of pointing anywhere.
    static_cast<TaskSwitchGuide&>(*this) = {};
    autoDo = {};
    trigger_task.clear();
    accept_task.clear();
    scene_task_info.clear();
    task_spec_event.clear();
    task_award_log.clear();
    _teamTask = {};
    _chapterInfo.clear();
    _dailyTaskCycle = _guildTaskCycle = 0;
    _taskInit = false;
}

void TaskModel::updateTaskInfo(std::vector<TaskRecord> triggered, std::vector<TaskRecord> accepted) {
    trigger_task = std::move(triggered);
    accept_task = std::move(accepted);
    // Has to come before the copying below, so that no task without a row reaches the sort through
    // the offered list.
    std::erase_if(trigger_task, isUnknownTask);
    std::erase_if(accept_task, isUnknownTask);
    for (TaskRecord& record : trigger_task) {
        const int type = typeOf(record.task_id);
        // An offered god pet task stays in trigger_task alone, which is why getGodPetTaskInfo has
        // to look through both lists.
        if (type == TaskKind::GodPet) continue;
        // The loop variable is a reference, so the mark lands in trigger_task as well as in the
        // copy pushed below.
        record.is_finish = TaskState::BranchTaskTrigger;
        if (type == TaskKind::ExtraterritorialWar && !record.content.empty())
            record.content.front().xpos = record.content.front().ypos = 0;
        accept_task.push_back(record);
    }
    // The client's entries come after the offered tasks are merged, since the extraterritorial
    // progress is counted over accept_task, and before the sort, which gives them their place.
    addTeamEntry();
    addExtraterritorialEntry();
    initExpeditionTask();
    sortTasks();
    checkGuide();
    // The new list may hold a rebirth task, at which getModuleNoticeId drops this announcement.
    // The event carries the id as it stands, because it is the getter that clears it.
    if (_curModuleNoticeId == FuncId::Pet_Reincarnation) fireGlobalEvent(Event::UpdateModuleNotice{_curModuleNoticeId});
}

// Does nothing when the list already holds the team task. The ring shown comes from _teamTask, so
// updateTeamTaskInfo has to run before the list is updated for the entry to show the new count.
void TaskModel::addTeamEntry() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Team) || getAcceptTask(TaskDefine::TeamTaskID)) return;
    accept_task.push_back({.task_id = TaskDefine::TeamTaskID,
                           .cycle = _teamTask.daily_times,
                           .total_cycle = ConfigManager::getSystemParam(param::TeamTaskRings),
                           .level = MainPlayData::get().getLevel(),
                           .content = {{.event = TaskTarget::Team}}});
}

void TaskModel::addExtraterritorialEntry() {
    using TaskDefine::ExtraterritorialWarHookTask;
    using TaskDefine::ExtraterritorialWarTask;
    const auto [isAllDone, notDone, total] = checkExtraterritoriaTaskProgress();
    // With no such tasks isAllDone is true as well, so without this exit a player who has none
    // would get the hook entry.
    if (total == 0) return;
    // Removes both forms of the entry, so that exactly one of them is in the list afterwards.
    std::erase_if(accept_task, [](const TaskRecord& record) {
        return record.task_id == ExtraterritorialWarTask || record.task_id == ExtraterritorialWarHookTask;
    });
    if (isAllDone) {
        accept_task.push_back(
            {.task_id = ExtraterritorialWarHookTask, .content = {{.event = TaskTarget::ExtraterritorialWarHook}}});
    } else {
        // Here cycle counts the tasks whose award is taken: with 10 tasks and 3 not done, the
        // entry shows 7 of 10.
        accept_task.push_back({.task_id = ExtraterritorialWarTask,
                               .cycle = total - notDone,
                               .total_cycle = total,
                               .content = {{.event = TaskTarget::OpenExtraterritorialWarTask}}});
    }
}

// Appends at the end of the list. Within updateTaskInfo the sort follows; a call from elsewhere
// leaves the entry last until the next full update.
bool TaskModel::initExpeditionTask() {
    const auto& functions = FuncOpenController::get();
    const bool isOpen = functions.isFuncOpen(FuncId::DayResearch) && functions.isFuncOpen(FuncId::Dup_Huihe) &&
                        ExploreController::get().isOpen();
    if (!isOpen || getAcceptTask(TaskDefine::ExploreTaskId)) return false;
    accept_task.push_back({.task_id = TaskDefine::ExploreTaskId, .content = {{.event = TaskTarget::Explore}}});
    return true;
}

void TaskModel::sortTasks() {
    // Tasks of one rank keep the server's order, so that rows do not swap from one list to the next.
    std::multimap<int, TaskRecord> byRank;
    // Lower ranks come first. A multimap inserts an equal key behind those already there, which is
    // what keeps tasks of one rank in order.
    for (const TaskRecord& record : accept_task) byRank.emplace(traceRank(record), record);
    accept_task.clear();
    for (auto& [rank, record] : byRank) accept_task.push_back(std::move(record));
}

// Rebuilds the map from nothing. It has one state for each NPC in a scene, so where tasks share an
// NPC the last write wins, and accepted tasks are written after offered ones.
void TaskModel::updateSceneTaskInfo() {
    scene_task_info.clear();
    for (const TaskRecord& record : trigger_task) {
        const auto row = ConfigManager::getTask(record.task_id);
        scene_task_info[{row->start_npc_scene, row->start_npc}] = STATE::Trigger;
    }
    for (const TaskRecord& record : accept_task) {
        const auto row = ConfigManager::getTask(record.task_id);
        if (TaskRecords::isDone(record)) {
            // A finished task is marked at the NPC where it ends, an unfinished one at the NPC
            // where it starts.
            scene_task_info[{row->end_npc_scene, row->end_npc}] = STATE::Finished;
        } else {
            scene_task_info[{row->start_npc_scene, row->start_npc}] = STATE::Accept;
        }
    }
}

// Ignores a task that is not in accept_task. The record keeps its place, as the list is not sorted
// again.
void TaskModel::updateTask(int taskId, int isFinish, const std::vector<TaskContentEntry>& content) {
    const auto record = recordWithId(accept_task, taskId);
    if (!record) return;
    record->is_finish = isFinish;
    record->content = content;
    // An offered task stands in both lists, so its second copy is overwritten to keep the two
    // alike.
    if (const auto offered = recordWithId(trigger_task, taskId)) *offered = *record;
    updateSceneTaskInfo();
}

void TaskModel::delTask(int taskId) {
    for (auto* records : {&accept_task, &trigger_task})
        std::erase_if(*records, [taskId](const TaskRecord& record) { return record.task_id == taskId; });
    updateSceneTaskInfo();
}

Ptr<const TaskRecord> TaskModel::getAcceptTask(int taskId) const {
    return recordWithId(accept_task, taskId);
}

Ptr<const std::vector<TaskContentEntry>> TaskModel::getTeamTaskContentByID(int taskId) const {
    const auto record = getAcceptTask(taskId);
    return record ? &record->content : nullptr;
}

// Accepted tasks come before offered ones, so getFirstTaskIDByType prefers the trace's order. An
// offered task that was copied into accept_task has its id in the result twice.
std::vector<int> TaskModel::getTaskIDByType(int type) const {
    std::vector<int> ids;
    for (const auto* records : {&accept_task, &trigger_task}) {
        for (const TaskRecord& record : *records) {
            if (typeOf(record.task_id) == type) ids.push_back(record.task_id);
        }
    }
    return ids;
}

int TaskModel::getFirstTaskIDByType(int type) const {
    const std::vector<int> ids = getTaskIDByType(type);
    return ids.empty() ? 0 : ids.front();
}

bool TaskModel::isNeedAccept(int taskId) const {
    return static_cast<bool>(recordWithId(trigger_task, taskId));
}

bool TaskModel::isFinished(int taskId) const {
    const auto record = getAcceptTask(taskId);
    return record && TaskRecords::isDone(*record);
}

bool TaskModel::isTaskSubmit(int taskId) const {
    const auto record = getAcceptTask(taskId);
    return !record || isAwardTaken(*record);
}

// Offered is tested first because an offered task is usually in accept_task too. An id in neither
// list also comes out as Accept, so callers must know that the task is held.
TaskModel::STATE TaskModel::getTaskState(int taskId) const {
    if (isNeedAccept(taskId)) return STATE::Trigger;
    return isFinished(taskId) ? STATE::Finished : STATE::Accept;
}

// Answers from the map as updateSceneTaskInfo last built it. The key is scene first, then NPC, the
// reverse of the parameters.
TaskModel::STATE TaskModel::getTaskStateByNpcID(int npcId, int sceneId) const {
    const auto found = scene_task_info.find({sceneId, npcId});
    return found == scene_task_info.end() ? STATE::None : found->second;
}

bool TaskModel::checkNpcIsCallMonster(int npcId) const {
    const auto row = ConfigManager::getTask(getTeamTaskID());
    return row && row->start_npc == npcId;
}

Ptr<const TaskRecord> TaskModel::checkHasGodPetTaskInTrigList() const {
    return recordOfType(trigger_task, TaskKind::GodPet);
}

Ptr<const TaskRecord> TaskModel::checkHasGodPetTask() const {
    return recordOfType(accept_task, TaskKind::GodPet);
}

Ptr<const TaskRecord> TaskModel::getGodPetTaskInfo() const {
    const auto offered = checkHasGodPetTaskInTrigList();
    return offered ? offered : checkHasGodPetTask();
}

// Filters and sorts a copy, so that the trace's own order is left alone.
std::vector<TaskRecord> TaskModel::getExtraterritoriaTask() const {
    std::vector<TaskRecord> records = accept_task;
    std::erase_if(records, [](const auto& record) { return typeOf(record.task_id) != TaskKind::ExtraterritorialWar; });
    std::ranges::sort(records, {}, &TaskRecord::task_id);
    return records;
}

// A task counts as not done until its award is taken: of 3 tasks, one paid, one finished but
// unpaid and one under way, notDone is 2. Without tasks the answer is all done with a total of 0.
ExtraterritorialProgress TaskModel::checkExtraterritoriaTaskProgress() const {
    const std::vector<TaskRecord> records = getExtraterritoriaTask();
    const int notDone = countOf(records) - static_cast<int>(std::ranges::count_if(records, isAwardTaken));
    return {notDone == 0, notDone, countOf(records)};
}

// Positions count from 1, so this is the front element, the same one that dropNextSpecialEvent
// removes.
Ptr<const TaskSpecialEventRecord> TaskModel::getNextSpecialEvent() const {
    return findNth(task_spec_event, 1);
}

void TaskModel::dropNextSpecialEvent() {
    if (!task_spec_event.empty()) task_spec_event.erase(task_spec_event.begin());
}

TaskRecords::Rewards TaskModel::getTaskAwardLog(int taskId) const {
    const auto found = task_award_log.find(taskId);
    return found == task_award_log.end() ? TaskRecords::Rewards() : found->second;
}

// The first id added to an empty list narrows the answer: with an empty list task 7 counts as
// seen, with a list of 5 alone it does not.
bool TaskModel::checkChpaterInfo(int taskId) const {
    return _chapterInfo.empty() || Common::IsInList(_chapterInfo, taskId);
}
