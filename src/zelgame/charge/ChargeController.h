// The controller of recharging.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class ChargeModel;

class ChargeController : public Controller<ChargeController, ChargeModel> {
public:
    void init() override;
    bool checkMergeBulletin() const { return notYetBuilt(false); }
};
