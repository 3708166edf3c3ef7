// The state of the four-day celebration.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class FourDaysCelebrationModel : public BaseModel {
public:
    bool checkActivityOpen() const { return notYetBuilt(false); }
};
