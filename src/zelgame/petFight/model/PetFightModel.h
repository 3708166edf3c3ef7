// The state of the replay of turn-based pet battles.
#pragma once

#include "core/mvc/BaseModel.h"

class PetFightModel : public BaseModel {
public:
};
