// The controller of which functions of the game the player has unlocked.
#pragma once

#include "core/mvc/BaseController.h"

class FuncOpenModel;

class FuncOpenController : public Controller<FuncOpenController, FuncOpenModel> {
public:
};
