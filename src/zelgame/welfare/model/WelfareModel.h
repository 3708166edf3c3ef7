// The state of the welfare rewards.
#pragma once

#include "core/mvc/BaseModel.h"

class WelfareModel : public BaseModel {
public:
};
