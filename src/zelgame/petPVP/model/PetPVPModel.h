// The state of the pet arena.
#pragma once

#include "core/mvc/BaseModel.h"

class PetPVPModel : public BaseModel {
public:
};
