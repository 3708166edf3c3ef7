// The controller of the investment plan.
#pragma once

#include "core/mvc/BaseController.h"

class InvestPlanModel;

class InvestPlanController : public Controller<InvestPlanController, InvestPlanModel> {
public:
};
