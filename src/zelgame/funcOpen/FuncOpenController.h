// The controller of which functions of the game the player has unlocked.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FuncOpenModel;

class FuncOpenController : public Controller<FuncOpenController, FuncOpenModel> {
public:
    bool isFuncOpen(int /*funcId*/, bool /*tellsWhy*/ = false) const { return notYetBuilt(true); }
};
