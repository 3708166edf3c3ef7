// The controller of the pets' spell array.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetTacticalModel;

class PetTacticalController : public Controller<PetTacticalController, PetTacticalModel> {
public:
    void openPetTacticalUpLvlView() { notYetBuilt(); }
};
