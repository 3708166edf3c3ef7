// The client's copy of the player's tasks, in the order of the trace, and the function announced to open next.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/task/model/AutoDoState.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/model/TaskSwitchGuide.h"

/// How the next function to open is shown. A picture is empty when there is none.
struct ModuleNoticeData {
    std::string name{};
    std::string icon{};
    std::string openStr{};
    // For the window only.
    int effectId = 0;
    std::string desc{};
    std::string fightStr{};
};

struct ExtraterritorialProgress {
    bool isAllDone = true;
    int notDone = 0;
    int total = 0;
};

/// A task id of 0 stands for none. A record that is handed out lasts until the list next changes.
class TaskModel : public BaseModel, public TaskSwitchGuide {
public:
    /// Of a task at an NPC.
    enum class STATE { None, Trigger, Accept, Finished };

    /// All but the announced function.
    void clearData();

    /// Records without a row of the task table are logged and left out.
    void updateTaskInfo(std::vector<TaskRecord> triggered, std::vector<TaskRecord> accepted);
    void updateSceneTaskInfo();
    void updateTask(int taskId, int isFinish, const std::vector<TaskContentEntry>& content);
    void delTask(int taskId);
    /// Answers whether it has added the expedition's entry.
    bool initExpeditionTask();
    void checkGuide() { checkSwitch(*this); }
    void setIsInit(bool isInit) { _taskInit = isInit; }
    bool isInit() const { return _taskInit; }

    /// The accepted tasks, the offered ones but the god pet's, and the client's own entries.
    const std::vector<TaskRecord>& getAcceptTaskLit() const { return accept_task; }
    Ptr<const TaskRecord> getAcceptTask(int taskId) const;
    Ptr<const std::vector<TaskContentEntry>> getTeamTaskContentByID(int taskId) const;
    Ptr<const TaskRecord> checkFirstMainTask() const { return getAcceptTask(TaskDefine::BeginMainTaskId); }
    std::vector<int> getTaskIDByType(int type) const;
    int getFirstTaskIDByType(int type) const;
    int getMainTaskID() const { return getFirstTaskIDByType(TaskKind::Main); }
    int getBranchTaskId() const { return getFirstTaskIDByType(TaskKind::Branch); }
    int getBountyTaskID() const { return getFirstTaskIDByType(TaskKind::Bounty); }
    int getTeamTaskID() const { return getFirstTaskIDByType(TaskKind::Team); }
    int getDailyTaskID() const { return getFirstTaskIDByType(TaskKind::Daily); }
    int getGuildTaskID() const { return getFirstTaskIDByType(TaskKind::Guild); }
    int getRebornTaskId() const { return getFirstTaskIDByType(TaskKind::PetReincarnation); }

    bool hasOfferedTask() const { return !trigger_task.empty(); }
    bool isNeedAccept(int taskId) const;
    bool isFinished(int taskId) const;
    /// Also for a task that is not held.
    bool isTaskSubmit(int taskId) const;
    STATE getTaskState(int taskId) const;
    STATE getTaskStateByNpcID(int npcId, int sceneId) const;
    bool checkNpcIsCallMonster(int npcId) const;

    Ptr<const TaskRecord> checkHasGodPetTaskInTrigList() const;
    Ptr<const TaskRecord> checkHasGodPetTask() const;
    /// The offered one comes first.
    Ptr<const TaskRecord> getGodPetTaskInfo() const;

    /// By id.
    std::vector<TaskRecord> getExtraterritoriaTask() const;
    ExtraterritorialProgress checkExtraterritoriaTaskProgress() const;

    void updateTeamTaskInfo(const SC_TEAM_TASK_INFO& info) { _teamTask = info; }
    const SC_TEAM_TASK_INFO& getTeamTaskInfo() const { return _teamTask; }
    int getTeamTaskAwardState() const { return _teamTask.award_state; }
    void updateTaskSpacialEvent(std::vector<TaskSpecialEventRecord> events) { task_spec_event = std::move(events); }
    Ptr<const TaskSpecialEventRecord> getNextSpecialEvent() const;
    void dropNextSpecialEvent();

    void updateTaskAwardLog(int taskId, TaskRecords::Rewards rewards) { task_award_log[taskId] = std::move(rewards); }
    TaskRecords::Rewards getTaskAwardLog(int taskId) const;
    void updateDailyTaskCycle(int cycle) { _dailyTaskCycle = cycle; }
    void updateGuildTaskCycle(int cycle) { _guildTaskCycle = cycle; }
    int getDailyTaskCycle() const { return _dailyTaskCycle; }
    int getGuildTaskCycle() const { return _guildTaskCycle; }

    void setChapterInfo(std::vector<int> taskIds) { _chapterInfo = std::move(taskIds); }
    void addChapterState(int taskId) { _chapterInfo.push_back(taskId); }
    /// Whether its chapter card has been seen. An empty list counts as holding them all.
    bool checkChpaterInfo(int taskId) const;

    void setModuleNoticeId(int funcId);
    /// The announcement of pet rebirth ends for good once its tasks have begun.
    int getModuleNoticeId();
    std::optional<ModuleNoticeData> getMainUINeededData();
    std::optional<ModuleNoticeData> getModuleNoticeUINeededData();

    AutoDoState autoDo;

private:
    void addTeamEntry();
    void addExtraterritorialEntry();
    void sortTasks();

    std::vector<TaskRecord> trigger_task;
    std::vector<TaskRecord> accept_task;
    /// By scene and NPC.
    std::map<std::pair<int, int>, STATE> scene_task_info;
    std::vector<TaskSpecialEventRecord> task_spec_event;
    std::map<int, TaskRecords::Rewards> task_award_log;
    SC_TEAM_TASK_INFO _teamTask;
    std::vector<int> _chapterInfo;
    int _dailyTaskCycle = 0;
    int _guildTaskCycle = 0;
    int _curModuleNoticeId = 0;
    bool _taskInit = false;
};
