// The state of the player's VIP level.
#pragma once

#include "core/mvc/BaseModel.h"

class VipModel : public BaseModel {
public:
};
