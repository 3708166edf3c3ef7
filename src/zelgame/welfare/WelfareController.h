// The controller of the welfare rewards.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class WelfareModel;

class WelfareController : public Controller<WelfareController, WelfareModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
    bool isBeautiesOpen() const { return notYetBuilt(false); }
};
