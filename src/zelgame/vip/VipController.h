// The controller of the player's VIP level.
#pragma once

#include "core/mvc/BaseController.h"

class VipModel;

class VipController : public Controller<VipController, VipModel> {
public:
};
