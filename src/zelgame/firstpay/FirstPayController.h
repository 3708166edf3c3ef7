// The controller of the gifts for a first recharge.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class FirstPayModel;

class FirstPayController : public Controller<FirstPayController, FirstPayModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
};
