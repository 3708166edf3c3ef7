// The state of the four-day celebration.
#pragma once

#include "core/mvc/BaseModel.h"

class FourDaysCelebrationModel : public BaseModel {
public:
};
