// The controller of the activities that recur in cycles.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class LoopActivityModel;

class LoopActivityController : public Controller<LoopActivityController, LoopActivityModel> {
public:
    bool checkIsOpen(int /*type*/) const { return notYetBuilt(false); }
};
