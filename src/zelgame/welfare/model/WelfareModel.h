// The state of the welfare rewards.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

struct SevenDayAward {
    bool canClaim = false;
    /// Some award is still to come, so the button shows.
    bool isRunning = false;
};

class WelfareModel : public BaseModel {
public:
    SevenDayAward isHaveSevenDayAward() const { return notYetBuilt(SevenDayAward{}); }
    bool isOpenOnGrilLoop(int /*loop*/) const { return notYetBuilt(false); }
    int getGirlExchangeDataType(int /*loop*/) const { return notYetBuilt(0); }
};
