// The state of the seven-day celebration.
#pragma once

#include "core/mvc/BaseModel.h"

class SevenDaysCelebrateModel : public BaseModel {
public:
};
