/*
 * Applies the server's task messages to the shared task model and sets off what follows from them:
 * NPC marks, global events, award windows and the player's next walk. A task list may start a new
 * character on his first task, and a progress message keeps a collecting task going. The answer to
 * a hand-in first frees the task for another request, and then, if it succeeded, runs the
 * bookkeeping that depends on the task's kind. Two of the three module messages go on to
 * FuncOpenController and leave the task model alone.
 */
#include "zelgame/task/topics/TaskPackets.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/utils/WebUtil.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/ShowTaskAwardView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"

void TaskPackets::onSCTaskInfo(const SC_TASK_INFO& packet) {
    auto& team = TeamController::get();
    // Asked of the packet and not of the model, which is updated only further down. The leader
    // repeats the request with each list that still holds the team loop.
    const bool holdsTeamLoop = std::ranges::count(packet.accept_tasks, TaskDefine::TeamTaskID, &TaskRecord::task_id);
    if (holdsTeamLoop && team.isFreedomTeam() && team.isSelfLeader()) team.reqTeamTevieMission(TeamDefine::ManyRing);

    TaskModel& model = getModel();
    model.updateTaskInfo(packet.trigger_tasks, packet.accept_tasks);
    // Has to be read before setIsInit, or the first list would look like a later one to
    // startFirstTask.
    const bool isFirstList = !model.isInit();
    if (isFirstList) {
        model.setIsInit(true);
        fireGlobalEvent(Event::TaskInit{});
    }
    // Comes after updateTaskInfo, because checkFirstMainTask and isFinished are answered by the
    // model.
    startFirstTask(packet, isFirstList);
    TaskController::checkTaskNpcState();
    TaskController::checkNpcNeedHide();
    fireGlobalEvent(Event::TaskInfoUpdate{});
    model.updateSceneTaskInfo();
}

// A new character's first task, while only offered, is taken up with the first list of a login, not with every list
// that any later task brings, which would pull him back to its giver from wherever he is.
void TaskPackets::startFirstTask(const SC_TASK_INFO& packet, bool isFirstList) {
    constexpr int FIRST = TaskDefine::BeginMainTaskId;
    const bool isAccepted = std::ranges::count(packet.accept_tasks, FIRST, &TaskRecord::task_id) > 0;
    // With the task among the accepted ones, a second or third list still gets past this line;
    // with the task merely offered, only the first list does.
    if (!isAccepted && !(isFirstList && getModel().checkFirstMainTask())) return;
    if (DramaController::get().isDramaDisabled() || GameData::get().isExamineCreateView()) return;
    // A story line that is shown here takes the place of the walk.
    if (getModel().isFinished(FIRST) && TaskController::checkShowGuideStory(FIRST, TaskState::TaskDid)) return;
    TaskController::continueTask(FIRST);
}

void TaskPackets::onSCTaskAccept(const SC_TASK_ACCEPT& packet) {
    const auto row = ConfigManager::getTask(packet.task_id);
    if (!row) return;
    fireGlobalEvent(Event::TaskAccept{packet.task_id});
    TaskController::markNpc(row->start_npc, NpcTaskMark::None);
}

void TaskPackets::onSCTaskUpdate(const SC_TASK_UPDATE& packet) {
    const int taskId = packet.task_id;
    if (!ConfigManager::getTask(taskId)) return;
    getModel().updateTask(taskId, packet.is_finish, packet.content);
    fireGlobalEvent(Event::TaskUpdate{taskId});
    // is_finish holds a task state, not a yes or no, so it is compared with TaskDid.
    if (packet.is_finish == TaskState::TaskDid) {
        TaskController::checkTaskNpcState();
        // Its story line, if it has one, is shown by the walk that the event starts, or takes that walk's place.
        fireGlobalEvent(Event::TaskDid{taskId});
    } else if (task::targetOf(taskId).event == TaskTarget::Collect) {
        // A collecting task that is not done yet is taken up again after each update, so the
        // player goes on to the next piece. The fight is stopped first, so that it does not go on
        // beside the gathering.
        task::stopAutoBattle();
        TaskController::continueTask(taskId);
    }
}

void TaskPackets::onSCTaskSubmit(const SC_TASK_SUBMIT& packet) {
    const int taskId = packet.task_id;
    // Released before the result is looked at: a refused hand-in must free the task too, or
    // reqTaskSubmit would go on sending nothing for it.
    TaskController::get().handIns().release(taskId);
    const auto row = ConfigManager::getTask(taskId);
    if (packet.result != 0 || !row) return;
    task::state().lastSubmitTaskID = taskId;
    TaskController::checkActGuideAfterItems(taskId);
    // The marks come off before forgetHandedIn, which may delete the task from the model.
    TaskController::clearTaskNpcState(taskId);
    forgetHandedIn(taskId, row->type);

    if (taskId == TaskDefine::BeginMainTaskId) WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_TASK_FIRST);
    if (taskId == TaskDefine::ExtraterritorialWarConvoyTaskId) task::setEscortPetLevel(0);
    TaskController::checkShowGuideStory(taskId, TaskState::TaskGetAward);
    fireGlobalEvent(Event::TaskSubmit{row->type});
    fireGlobalEvent(Event::TaskFinish{});
    game().audio().playEffect("ui_wcrw");
}

// A branch task goes at once. A bounty goes only with its last ring: at cycle 10 of 10 it is
// deleted, at 9 of 10 it stays for the next one, and without a record it stays as well. A main
// task that asked for a level raises the flag that a branch task lowers.
void TaskPackets::forgetHandedIn(int taskId, int type) {
    TaskModel& model = getModel();
    const auto record = task::recordOf(taskId);
    if (type == TaskKind::Branch) {
        model.delTask(taskId);
        model.setBranchGuide(true);
        model.setLvlLow(false);
        fireGlobalEvent(Event::TaskInfoUpdate{});
    } else if (type == TaskKind::Bounty && record && record->cycle == record->total_cycle) {
        model.setBountyOverState();
        model.delTask(taskId);
        model.checkGuide();
        // The trace lets the loop go now, not when the next list comes.
        fireGlobalEvent(Event::TaskInfoUpdate{});
    } else if (type == TaskKind::Main && task::targetOf(taskId).event == TaskTarget::UpGrade) {
        model.setLvlLow(true);
    }
}

void TaskPackets::onSCTaskSubmitAward(const SC_TASK_SUBMIT_AWARD& packet) {
    UI& ui = game().ui();
    const int type = TaskRecords::typeOf(packet.task_id);
    if (type == TaskKind::Daily || type == TaskKind::Guild) {
        // Called even when the award window is already open; only the opening of a second window
        // is held back.
        TaskController::showTaskAward(packet.rewards);
        if (!ui.isOpened<ShowTaskAwardView>()) ui.open<ShowTaskAwardView>(packet.task_id, packet.is_all == 1);
    } else if (type == TaskKind::Team && !ui.isOpened<ShowTeamTaskAwardView>()) {
        ui.open<ShowTeamTaskAwardView>(packet.task_id);
    }
}

void TaskPackets::onSCAwardLog(const SC_AWARD_LOG& packet) {
    if (!ConfigManager::getTask(packet.task_id)) return;
    getModel().updateTaskAwardLog(packet.task_id, packet.rewards);
    // Rewards of the other known kinds are stored without being shown from here.
    if (TaskRecords::typeOf(packet.task_id) == TaskKind::Bounty) TaskController::showAwardLogAfterItems(packet.task_id);
}

void TaskPackets::onSCTaskDelete(const SC_TASK_DELETE& packet) {
    getModel().delTask(packet.task_id);
    // Follows the deletion, so that the guide is chosen among the tasks that are left.
    getModel().checkGuide();
    fireGlobalEvent(Event::TaskInfoUpdate{});
}

void TaskPackets::onSCTaskCycle(const SC_TASK_CYCLE& packet) {
    getModel().updateDailyTaskCycle(packet.daily_cycle);
    getModel().updateGuildTaskCycle(packet.guild_cycle);
    fireGlobalEvent(Event::UpdateTaskCycle{});
}

void TaskPackets::onSCGetChapters(const SC_GET_CHAPTERS& packet) {
    getModel().setChapterInfo(packet.task_ids);
}

void TaskPackets::onSCModuleOpenList(const SC_MODULE_OPEN_LIST& packet) {
    FuncOpenController::get().onModuleOpenList(packet.func_ids);
}

void TaskPackets::onSCModuleOpen(const SC_MODULE_OPEN& packet) {
    FuncOpenController::get().onNewModuleOpen(packet.func_id);
}

void TaskPackets::onSCModuleNotice(const SC_MODULE_NOTICE& packet) {
    getModel().setModuleNoticeId(packet.func_id);
}
