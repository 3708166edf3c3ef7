// The state of recharging.
#pragma once

#include "core/mvc/BaseModel.h"

class ChargeModel : public BaseModel {
public:
};
