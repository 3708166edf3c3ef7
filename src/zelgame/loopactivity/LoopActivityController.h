// The controller of the activities that recur in cycles.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class LoopActivityModel;

class LoopActivityController : public Controller<LoopActivityController, LoopActivityModel> {
public:
    int getLoopNum() const { return notYetBuilt(0); }
    bool checkIsOpen(int /*type*/) const { return notYetBuilt(false); }
};
