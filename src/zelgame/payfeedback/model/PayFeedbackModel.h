// The state of the rewards for recharging.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class PayFeedbackModel : public BaseModel {
public:
    bool isHaveAwardOnAPRFunc() const { return notYetBuilt(false); }
};
