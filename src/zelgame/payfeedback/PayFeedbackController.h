// The controller of the rewards for recharging.
#pragma once

#include "core/mvc/BaseController.h"

class PayFeedbackModel;

class PayFeedbackController : public Controller<PayFeedbackController, PayFeedbackModel> {
public:
};
