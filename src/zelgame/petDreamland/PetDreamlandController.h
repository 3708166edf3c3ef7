// The controller of the dreamland boss.
#pragma once

#include "core/mvc/BaseController.h"

class PetDreamlandModel;

class PetDreamlandController : public Controller<PetDreamlandController, PetDreamlandModel> {
public:
};
