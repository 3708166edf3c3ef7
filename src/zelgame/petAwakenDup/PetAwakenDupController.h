// The controller of the pets' awakening dungeon.
#pragma once

#include "core/mvc/BaseController.h"

class PetAwakenDupModel;

class PetAwakenDupController : public Controller<PetAwakenDupController, PetAwakenDupModel> {
public:
};
