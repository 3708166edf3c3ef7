// The state of the pet dungeon.
#pragma once

#include "core/mvc/BaseModel.h"

class PetDungeonModel : public BaseModel {
public:
};
