// The state of the pets' talent loft.
#pragma once

#include "core/mvc/BaseModel.h"

class PetTalentLoftModel : public BaseModel {
public:
};
