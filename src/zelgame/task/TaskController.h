// The controller of tasks: it keeps the list current from the server's packets, and does a task for the player.
#pragma once

#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "zelgame/task/topics/TaskAutoDo.h"
#include "zelgame/task/topics/TaskBosses.h"
#include "zelgame/task/topics/TaskGuides.h"
#include "zelgame/task/topics/TaskNpcs.h"
#include "zelgame/task/topics/TaskRequests.h"
#include "zelgame/task/topics/TaskTexts.h"
#include "zelgame/task/topics/TaskTravel.h"
#include "zelgame/task/topics/TaskWindows.h"

class TaskModel;
struct TaskRecord;

/// Each base is one of its jobs, and what they remember is the model's `autoDo`. The packets are handled by the topics
/// TaskPackets and TeamTaskPackets; TaskContinuation decides when a task goes on by itself.
class TaskController : public Controller<TaskController, TaskModel>,
                       public TaskAutoDo,
                       public TaskBosses,
                       public TaskGuides,
                       public TaskNpcs,
                       public TaskRequests,
                       public TaskTexts,
                       public TaskTravel,
                       public TaskWindows {
public:
    TaskController();

    void gameStartCallback() override { reqTaskInfo(); }
    void disconnect() override;
    void reconnect() override { reqTaskInfo(); }
    void backLogin() override;

    /// Whether the first list has arrived.
    bool hasTask() const;
    int getMainTaskID() const;
    int getCurrTask() const;
    void setCurrTask(int taskId);
    /// The last that was handed in.
    int getLastTaskID() const;
    int getDailyTaskCycle() const;
    int getGuildTaskCycle() const;
    std::vector<TaskRecord> getExtraterritoriaTask() const;
    bool isTaskSubmit(int taskId) const;
    bool checkGoToTeamTask(int taskId) const;
    int getEnterDupTaskId() const;
    void setEnterDupTaskId(int taskId);
    bool getAutoGotoTaskTarget() const;
    void setAutoGotoTaskTarget(bool isOn);

    /// The owner of what must not happen to the next player.
    Owner& whileLoggedIn() { return _loginOwner; }
    /// One hand-in of each task in flight, so that a second tap does not hand in the ring that follows.
    RequestLatches& handIns() { return _handIns; }

private:
    void addAllGlobalEventHandler() override;

    Owner _loginOwner;
    RequestLatches _handIns;
};
