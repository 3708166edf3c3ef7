// The controller of the pets' talent loft.
#pragma once

#include "core/mvc/BaseController.h"

class PetTalentLoftModel;

class PetTalentLoftController : public Controller<PetTalentLoftController, PetTalentLoftModel> {
public:
};
