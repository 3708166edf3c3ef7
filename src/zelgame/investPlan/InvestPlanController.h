// The controller of the investment plan.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class InvestPlanModel;

class InvestPlanController : public Controller<InvestPlanController, InvestPlanModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
