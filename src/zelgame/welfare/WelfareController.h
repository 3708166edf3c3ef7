// The controller of the welfare rewards.
#pragma once

#include "core/mvc/BaseController.h"

class WelfareModel;

class WelfareController : public Controller<WelfareController, WelfareModel> {
public:
};
