// The controller of the paid fund.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class HundredModel;

class HundredController : public Controller<HundredController, HundredModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void refreshHundredAdboardPos() { notYetBuilt(); }
};
