// The controller of viewing another player.
#pragma once

#include "core/mvc/BaseController.h"

class LookOtherModel;

class LookOtherController : public Controller<LookOtherController, LookOtherModel> {
public:
};
