// The controller of the rewards for recharging.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PayFeedbackModel;

class PayFeedbackController : public Controller<PayFeedbackController, PayFeedbackModel> {
public:
    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
};
