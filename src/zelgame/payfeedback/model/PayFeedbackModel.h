// The state of the rewards for recharging.
#pragma once

#include "core/mvc/BaseModel.h"

class PayFeedbackModel : public BaseModel {
public:
};
