// The controller of the god pets.
#pragma once

#include "core/mvc/BaseController.h"

class GodPetModel;

class GodPetController : public Controller<GodPetController, GodPetModel> {
public:
};
