/*
 * Follows the task list and fires events that point the player to a branch or bounty task while a
 * task waits for a level, and back to the main task once it can go on. The first check after a
 * reset just records the list. Later checks compare it with the ids last pointed at and with the
 * flags, so that the same hint is not repeated on each update.
 */
#include "zelgame/task/model/TaskSwitchGuide.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

// A level target of 50 waits at level 49 and no longer at 50.
bool waitsForLevel(const TaskRecord& record) {
    const TaskContentEntry target = TaskRecords::targetOf(record);
    return target.event == TaskTarget::UpGrade && target.value > MainPlayData::get().getLevel();
}

}  // namespace

void TaskSwitchGuide::checkSwitch(const TaskModel& tasks) {
    if (_notShowGuide) return rememberFirstList(tasks);
    if (tasks.getRebornTaskId() != 0) return;
    // A copy, as listeners may change the list.
    const std::vector<TaskRecord> records = tasks.getAcceptTaskLit();
    // Compares the number of tasks alone. When it changes, the remembered ids are forgotten, so a
    // task pointed at before may be pointed at again.
    if (countOf(records) != _taskNum) {
        _lastBranchTaskId = _lastBountyTaskId = 0;
        _taskNum = countOf(records);
    }
    for (const TaskRecord& record : records) {
        // The first waiting task ends the check, so the branch search below is not reached and
        // _bountyOver keeps its value.
        if (waitsForLevel(record)) return pointAway(tasks);
        const bool canGoOn = TaskRecords::typeOf(record.task_id) == TaskKind::Main &&
                             TaskRecords::targetOf(record).event != TaskTarget::UpGrade;
        if (canGoOn && (_branchGuide || _lvlLow || _bountyOver)) pointBack();
    }
    for (const TaskRecord& record : records) {
        const bool isNewBranch =
            TaskRecords::typeOf(record.task_id) == TaskKind::Branch && record.task_id != _lastBranchTaskId;
        // While any task is still offered, a new branch task is not pointed at and not remembered,
        // so a later check can still pick it up.
        if (isNewBranch && !tasks.hasOfferedTask()) return pointAtBranch(record.task_id);
    }
    _bountyOver = false;
}

void TaskSwitchGuide::rememberFirstList(const TaskModel& tasks) {
    _notShowGuide = false;
    _lastBranchTaskId = tasks.getBranchTaskId();
    _lastBountyTaskId = tasks.getBountyTaskID();
    _taskNum = countOf(tasks.getAcceptTaskLit());
    if (_lastBranchTaskId == 0 && _lastBountyTaskId == 0) {
        _lvlLow = false;
    } else if (std::ranges::any_of(tasks.getAcceptTaskLit(), waitsForLevel)) {
        // Starting out as low keeps pointAway quiet about tasks the player already held at the
        // first list.
        _lvlLow = true;
    }
}

void TaskSwitchGuide::pointAway(const TaskModel& tasks) {
    const int branch = tasks.getBranchTaskId();
    const int target = branch != 0 ? branch : tasks.getBountyTaskID();
    // A branch task is preferred to a bounty task, and each is compared with its own remembered
    // id. With neither held and nothing remembered, 0 equals 0 and the check ends here, leaving
    // _lvlLow unset.
    if (_lvlLow || target == (branch != 0 ? _lastBranchTaskId : _lastBountyTaskId)) return;
    if (branch != 0) {
        pointAtBranch(branch);
    } else if (target != 0) {
        fireGlobalEvent(Event::showDoBountyTaskGuide{.flag = true});
        _lastBountyTaskId = target;
        _branchGuide = false;
    }
    _lvlLow = true;
}

void TaskSwitchGuide::pointAtBranch(int taskId) {
    fireGlobalEvent(Event::showDoBranchTaskGuide{.flag = true});
    _lastBranchTaskId = taskId;
    _branchGuide = true;
}

// Clearing the remembered ids lets the same branch or bounty task be pointed at again the next
// time a level is missing.
void TaskSwitchGuide::pointBack() {
    _lvlLow = _branchGuide = false;
    _lastBranchTaskId = _lastBountyTaskId = 0;
    _guideMain = true;
    fireGlobalEvent(Event::showDoMainTaskGuide{});
}
