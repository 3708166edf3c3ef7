// The controller of the gifts for a first recharge.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FirstPayModel;

class FirstPayController : public Controller<FirstPayController, FirstPayModel> {
public:
    void openEnterFirstPay() { notYetBuilt(); }
    void openEnterDailyPay() { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
};
