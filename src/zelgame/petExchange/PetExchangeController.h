// The controller of the exchange of pets.
#pragma once

#include "core/mvc/BaseController.h"

class PetExchangeModel;

class PetExchangeController : public Controller<PetExchangeController, PetExchangeModel> {
public:
};
