// Decides when the trace points the player away from a main task that waits for a level, and back to it.
#pragma once

class TaskModel;

class TaskSwitchGuide {
public:
    void setLvlLow(bool isLow) { _lvlLow = isLow; }
    bool isLvlLow() const { return _lvlLow; }
    void setBranchGuide(bool isOn) { _branchGuide = isOn; }
    bool getBranchGuide() const { return _branchGuide; }
    void setGuideMainTaskState(bool isOn) { _guideMain = isOn; }
    bool getGuideMainTaskState() const { return _guideMain; }
    void setBountyOverState() { _bountyOver = true; }
    void resetGuideBountTaskId() { _lastBountyTaskId = 0; }
    void resetGuideBranchTaskId() {
        _lastBranchTaskId = 0;
        _branchGuide = false;
    }

protected:
    void checkSwitch(const TaskModel& tasks);

private:
    void rememberFirstList(const TaskModel& tasks);
    void pointAway(const TaskModel& tasks);
    void pointAtBranch(int taskId);
    void pointBack();

    // Those that were last pointed at.
    int _lastBranchTaskId = 0;
    int _lastBountyTaskId = 0;
    int _taskNum = 0;
    bool _notShowGuide = true;
    bool _lvlLow = false;
    bool _branchGuide = false;
    bool _guideMain = false;
    bool _bountyOver = false;
};
