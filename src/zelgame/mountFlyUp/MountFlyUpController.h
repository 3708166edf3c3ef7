// The controller of the items that make a mount or wings jump a step.
#pragma once

#include "core/mvc/BaseController.h"

class MountFlyUpModel;

class MountFlyUpController : public Controller<MountFlyUpController, MountFlyUpModel> {
public:
};
