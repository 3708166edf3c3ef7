// The controller of the rewards for recharging.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PayFeedbackModel;

class PayFeedbackController : public Controller<PayFeedbackController, PayFeedbackModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
};
