// The state of the pets' awakening dungeon.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

struct AwakenStageTimes {
    int passedToday = 0;
    /// 0 for none.
    int dailyLimit = 0;
};

class PetAwakenDupModel : public BaseModel {
public:
    int getTopState() const { return notYetBuilt(0); }
    AwakenStageTimes getLvTimes(int /*stage*/) const { return notYetBuilt(AwakenStageTimes{}); }
};
