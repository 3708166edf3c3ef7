// The state of the pet boss activity.
#pragma once

#include "core/mvc/BaseModel.h"

class PetDungeonActivityModel : public BaseModel {
public:
};
