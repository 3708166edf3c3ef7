// The controller of the investment plan of the extraterritorial field.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class ExtraterritorialInvestModel;

class ExtraterritorialInvestController
    : public Controller<ExtraterritorialInvestController, ExtraterritorialInvestModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
