// The rich texts by which the trace and the windows describe a task.
#pragma once

#include <string>

struct TaskContentEntry;

class TaskTexts {
public:
    /// Its title in the trace, with its ring and its state.
    static std::string createTaskTitle(int taskId);
    /// The description, followed by the target's line.
    static std::string createTaskDesc(int taskId);
    /// The target's line, with its progress; empty when there is none.
    static std::string createTaskContent(int taskId);
    /// Of the NPC, monster or dungeon; empty when the tables lack it.
    static std::string getTargetName(const TaskContentEntry& target);
};
