// The controller of the player's pets.
#pragma once

#include "core/mvc/BaseController.h"

class PetModel;

class PetController : public Controller<PetController, PetModel> {
public:
};
