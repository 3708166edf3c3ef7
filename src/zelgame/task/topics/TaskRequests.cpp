/*
 * Turns each request of the task controller into one network message. Most are sent as they come;
 * only a hand-in is checked first, and only a flight leaves a note in the shared task state.
 */
#include "zelgame/task/topics/TaskRequests.h"

#include "core/net/Net.h"
#include "zelgame/task/topics/TaskAccess.h"

void TaskRequests::reqTaskInfo() {
    sendNetMsg(CS_TASK_INFO{});
}

void TaskRequests::reqTaskAccept(int taskId) {
    sendNetMsg(CS_TASK_ACCEPT{taskId});
}

void TaskRequests::reqTaskSubmit(int taskId) {
    // The chapter card is asked about first, because take marks the hand-in as under way. Taken
    // the other way round, a task held back by its card would stay marked with no answer coming to
    // release it.
    if (TaskController::checkChapterDesc(taskId) || !TaskController::get().handIns().take(taskId)) return;
    sendNetMsg(CS_TASK_SUBMIT{taskId});
}

void TaskRequests::reqTaskAllFinish(int taskId) {
    sendNetMsg(CS_TASK_ALL_FINISH{taskId});
}

void TaskRequests::rqeFinishTask(int taskId) {
    sendNetMsg(CS_CONVOY_TASK_FINISH{taskId});
}

void TaskRequests::reqFlyToTaskTarget(int taskId) {
    sendNetMsg(CS_TASK_FLY{taskId});
    task::state().flyToTaskId = taskId;
}

void TaskRequests::reqChapterDesInfo() {
    sendNetMsg(CS_GET_CHAPTERS{});
}

void TaskRequests::reqChapterPlayer(int taskId) {
    sendNetMsg(CS_UP_CHAPTER{taskId});
}

void TaskRequests::reqSpecialEvent(int cycle, int eventId) {
    sendNetMsg(CS_SPECIAL_EVENT{cycle, eventId});
}

void TaskRequests::reqEventEnd(int cycle, int eventId) {
    sendNetMsg(CS_EVENT_END{cycle, eventId});
}

void TaskRequests::reqTeamTaskInfo() {
    sendNetMsg(CS_TEAM_TASK_INFO{});
}

void TaskRequests::reqTeamTaskAward(int value) {
    sendNetMsg(CS_TEAM_TASK_AWARD{value});
}

void TaskRequests::reqSummonMon() {
    sendNetMsg(CS_SUMMON_MON{});
}

void TaskRequests::reqModuleOpenList() {
    sendNetMsg(CS_MODULE_OPEN_LIST{});
}
