// The controller of the boss family maps.
#pragma once

#include "core/mvc/BaseController.h"

class BossFamilyModel;

class BossFamilyController : public Controller<BossFamilyController, BossFamilyModel> {
public:
};
