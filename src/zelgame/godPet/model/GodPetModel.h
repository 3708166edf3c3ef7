// The state of the god pets.
#pragma once

#include "core/mvc/BaseModel.h"

class GodPetModel : public BaseModel {
public:
};
