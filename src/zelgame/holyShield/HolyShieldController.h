// The controller of the holy shields.
#pragma once

#include "core/mvc/BaseController.h"

class HolyShieldModel;

class HolyShieldController : public Controller<HolyShieldController, HolyShieldModel> {
public:
};
