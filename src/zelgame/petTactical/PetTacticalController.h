// The controller of the pets' spell array.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PetTacticalModel;

class PetTacticalController : public Controller<PetTacticalController, PetTacticalModel> {
public:
    void openPetTacticalUpLvlView() { notYetBuilt(); }
};
