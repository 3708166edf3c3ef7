// The state of the pets' awakening dungeon.
#pragma once

#include "core/mvc/BaseModel.h"

class PetAwakenDupModel : public BaseModel {
public:
};
