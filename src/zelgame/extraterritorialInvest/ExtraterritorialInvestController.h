// The controller of the investment plan of the extraterritorial field.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ExtraterritorialInvestModel;

class ExtraterritorialInvestController
    : public Controller<ExtraterritorialInvestController, ExtraterritorialInvestModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
