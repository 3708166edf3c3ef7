// The controller of the rewards for recharging during an activity cycle.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class CyclePayFeedbackModel;

class CyclePayFeedbackController : public Controller<CyclePayFeedbackController, CyclePayFeedbackModel> {
public:
    bool checkRedDoc() const { return notYetBuilt(false); }
};
