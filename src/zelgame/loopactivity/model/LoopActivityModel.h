// The state of the activities that recur in cycles.
#pragma once

#include "core/mvc/BaseModel.h"

class LoopActivityModel : public BaseModel {
public:
};
