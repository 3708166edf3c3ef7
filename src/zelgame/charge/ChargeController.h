// The controller of recharging.
#pragma once

#include "core/mvc/BaseController.h"

class ChargeModel;

class ChargeController : public Controller<ChargeController, ChargeModel> {
public:
    void init() override;
};
