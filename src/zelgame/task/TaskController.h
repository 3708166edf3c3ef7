// The controller of tasks, and doing them automatically.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class TaskModel;
struct SC_MODULE_OPEN;
struct SC_MODULE_OPEN_LIST;

class TaskController : public Controller<TaskController, TaskModel> {
public:
    void gotoHook() { notYetBuilt(); }
    int getMainTaskID() const { return notYetBuilt(0); }
    void openDailyTaskView() { notYetBuilt(); }
    void doTeamTask() { notYetBuilt(); }
    void onSCModuleOpenList(const SC_MODULE_OPEN_LIST& packet);
    void onSCModuleOpen(const SC_MODULE_OPEN& packet);
    void checkAutoDoTask() { notYetBuilt(); }
    bool checkTeamTaskCollected(int /*monsterConfigId*/) const { return notYetBuilt(true); }
    bool hasTask() const { return notYetBuilt(false); }
};
