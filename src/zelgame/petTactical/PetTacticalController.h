// The controller of the pets' spell array.
#pragma once

#include "core/mvc/BaseController.h"

class PetTacticalModel;

class PetTacticalController : public Controller<PetTacticalController, PetTacticalModel> {
public:
};
