// The state of the gifts for a first recharge.
#pragma once

#include "core/mvc/BaseModel.h"

class FirstPayModel : public BaseModel {
public:
};
