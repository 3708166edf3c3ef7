// The state of the seven-day celebration.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class SevenDaysCelebrateModel : public BaseModel {
public:
    bool isSevenDaysCelebrateOpen() const { return notYetBuilt(false); }
    bool getMainIconRedDot() const { return notYetBuilt(false); }
};
