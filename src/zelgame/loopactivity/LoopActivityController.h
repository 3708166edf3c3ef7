// The controller of the activities that recur in cycles.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class LoopActivityModel;

class LoopActivityController : public Controller<LoopActivityController, LoopActivityModel> {
public:
    bool checkIsOpen(int /*type*/) const { return notYetBuilt(false); }
};
