// The controller of the replay of turn-based pet battles.
#pragma once

#include "core/mvc/BaseController.h"

class PetFightModel;

class PetFightController : public Controller<PetFightController, PetFightModel> {
public:
};
