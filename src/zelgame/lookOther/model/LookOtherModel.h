// The state of viewing another player.
#pragma once

#include "core/mvc/BaseModel.h"

class LookOtherModel : public BaseModel {
public:
};
