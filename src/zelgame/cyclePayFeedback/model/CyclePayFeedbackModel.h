// The state of the rewards for recharging during an activity cycle.
#pragma once

#include "core/mvc/BaseModel.h"

class CyclePayFeedbackModel : public BaseModel {
public:
};
