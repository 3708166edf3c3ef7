// The state of the boss family maps.
#pragma once

#include "core/mvc/BaseModel.h"

class BossFamilyModel : public BaseModel {
public:
};
