// The controller of the pet arena.
#pragma once

#include "core/mvc/BaseController.h"

class PetPVPModel;

class PetPVPController : public Controller<PetPVPController, PetPVPModel> {
public:
};
