// The state of the pets' spell array.
#pragma once

#include "core/mvc/BaseModel.h"

class PetTacticalModel : public BaseModel {
public:
};
