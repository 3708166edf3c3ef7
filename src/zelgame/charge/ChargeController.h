// The controller of recharging.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ChargeModel;

class ChargeController : public Controller<ChargeController, ChargeModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void init() override;
    bool checkMergeBulletin() const { return notYetBuilt(false); }
};
