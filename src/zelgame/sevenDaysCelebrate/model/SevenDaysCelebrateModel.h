// The state of the seven-day celebration.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class SevenDaysCelebrateModel : public BaseModel {
public:
    bool isSevenDaysCelebrateOpen() const { return notYetBuilt(false); }
};
