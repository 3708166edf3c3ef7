// The controller of the paid fund.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class HundredModel;

class HundredController : public Controller<HundredController, HundredModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
