// The state of the player's pets.
#pragma once

#include "core/mvc/BaseModel.h"

class PetModel : public BaseModel {
public:
};
