// Decides when a task goes on without a tap: once accepted or done, and after a map change, a flight or a story.
#pragma once

#include "core/mvc/BaseController.h"

class TaskModel;

class TaskContinuation : public Topic<TaskContinuation, TaskModel> {
public:
    /// Goes on with the task whose acceptance found the player held by the HUD's task prompt, now that it is gone.
    static void takeUpHeldAccept();

private:
    void addAllGlobalEventHandler() override;

    static void onTaskAccept(int taskId);
    static void onTaskDid(int taskId);
    static void onMapChange(int oldMapId);
    static void onUseFlyShoes();
};
