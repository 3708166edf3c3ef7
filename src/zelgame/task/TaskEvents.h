// What the player's tasks report.
#pragma once

#include <string>

namespace Event {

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

/// A task has been handed in.
struct TaskFinish {};

struct TaskInit {};

}  // namespace Event
