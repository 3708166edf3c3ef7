// The state of tasks, and doing them automatically.
#pragma once

#include "core/mvc/BaseModel.h"

class TaskModel : public BaseModel {
public:
};
