// What the player's tasks report.
#pragma once

#include <string>

namespace Event {

/// The first list since the login has been stored.
struct TaskInit {};
/// Tasks have come or gone.
struct TaskInfoUpdate {};
struct TaskAccept {
    int taskId = 0;
};
struct TaskUpdate {
    int taskId = 0;
};
/// Its target has been reached.
struct TaskDid {
    int taskId = 0;
};
/// The player sets out to do it.
struct SelectTask {
    int taskId = 0;
};
/// A task of this type has been handed in; TaskFinish follows at once.
struct TaskSubmit {
    int type = 0;
};
struct TaskFinish {};
struct UpdateTaskCycle {};
/// Another function will open next; 0 for none.
struct UpdateModuleNotice {
    int funcId = 0;
};

struct UpdateTaskNpcState {
    int npcId = 0;
    int state = 0;
};
struct SetTaskNpcHide {
    int npcId = 0;
};
struct TaskNPCTalk {
    int npcId = 0;
    std::string msg{};
};

// Where the trace should point the player while the main task waits for a level, and afterwards.
/// The flag makes the guide wait a look of its timer, even with no window open.
struct showDoBranchTaskGuide {
    bool flag = false;
};
struct showDoBountyTaskGuide {
    bool flag = false;
};
struct showDoMainTaskGuide {};
struct StopTaskGuide {};

struct BountyDupFinish {};
/// A bounty's rewards have been shown, so the next one may start.
struct AutoDoBountyTask {};

/// The player wants the team's loop, and needs a team for it.
struct StartTeamTask {};
struct TeamTaskUpdate {
    /// No ring had been done today before.
    bool wasFirst = false;
};
struct TaskSpecialEvent {};
struct TaskSpecialEventResult {
    int eventId = 0;
    int number = 0;
};

}  // namespace Event
