// The state of the investment plan.
#pragma once

#include "core/mvc/BaseModel.h"

class InvestPlanModel : public BaseModel {
public:
};
