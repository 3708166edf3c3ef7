// The state of the four-day celebration.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class FourDaysCelebrationModel : public BaseModel {
public:
    bool checkActivityOpen() const { return notYetBuilt(false); }
    bool getRedDotStateDuringActivityDay() const { return notYetBuilt(false); }
    int getPetExhangeItemTid() const { return notYetBuilt(0); }
};
