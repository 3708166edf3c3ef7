// The state of changing the character's sex.
#pragma once

#include "core/mvc/BaseModel.h"

class ChangeSexModel : public BaseModel {
public:
};
