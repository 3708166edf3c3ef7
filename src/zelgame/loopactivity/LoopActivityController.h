// The controller of the activities that recur in cycles.
#pragma once

#include "core/mvc/BaseController.h"

class LoopActivityModel;

class LoopActivityController : public Controller<LoopActivityController, LoopActivityModel> {
public:
};
