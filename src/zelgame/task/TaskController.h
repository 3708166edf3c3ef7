// The controller of tasks, and doing them automatically.
#pragma once

#include "core/mvc/BaseController.h"

class TaskModel;

class TaskController : public Controller<TaskController, TaskModel> {
public:
};
