// The state of the recharge rebate after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"

class MergePayRebateModel : public BaseModel {
public:
};
