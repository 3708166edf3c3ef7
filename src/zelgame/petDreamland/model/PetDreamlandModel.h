// The state of the dreamland boss.
#pragma once

#include "core/mvc/BaseModel.h"

class PetDreamlandModel : public BaseModel {
public:
};
