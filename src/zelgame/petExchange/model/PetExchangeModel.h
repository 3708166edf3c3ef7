// The state of the exchange of pets.
#pragma once

#include "core/mvc/BaseModel.h"

class PetExchangeModel : public BaseModel {
public:
};
