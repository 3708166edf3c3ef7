// The controller of the welfare rewards.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class WelfareModel;

class WelfareController : public Controller<WelfareController, WelfareModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
    bool isBeautiesOpen() const { return notYetBuilt(false); }
};
