// The controller of the investment plan.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class InvestPlanModel;

class InvestPlanController : public Controller<InvestPlanController, InvestPlanModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
