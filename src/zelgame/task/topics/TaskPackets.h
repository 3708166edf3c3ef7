// Hands the server's task packets to the model, and tells the game what has changed.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/TaskProtocol.h"

class TaskModel;

// Declares no fields of its own: task records live in the model, and hand-ins awaiting an answer
// in the task controller.
class TaskPackets : public Topic<TaskPackets, TaskModel> {
public:
    void onSCTaskInfo(const SC_TASK_INFO& packet);
    void onSCTaskAccept(const SC_TASK_ACCEPT& packet);
    void onSCTaskUpdate(const SC_TASK_UPDATE& packet);
    void onSCTaskSubmit(const SC_TASK_SUBMIT& packet);
    void onSCTaskSubmitAward(const SC_TASK_SUBMIT_AWARD& packet);
    void onSCAwardLog(const SC_AWARD_LOG& packet);
    void onSCTaskDelete(const SC_TASK_DELETE& packet);
    void onSCTaskCycle(const SC_TASK_CYCLE& packet);
    void onSCGetChapters(const SC_GET_CHAPTERS& packet);
    void onSCModuleOpenList(const SC_MODULE_OPEN_LIST& packet);
    void onSCModuleOpen(const SC_MODULE_OPEN& packet);
    void onSCModuleNotice(const SC_MODULE_NOTICE& packet);

private:
    // Needs the model to hold the packet's tasks already.
    static void startFirstTask(const SC_TASK_INFO& packet, bool isFirstList);
    // For a hand-in that succeeded; type is the kind from the task's row, which is still known
    // once the record is deleted.
    static void forgetHandedIn(int taskId, int type);
};
