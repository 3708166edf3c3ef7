// The state of the welfare rewards.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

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
    bool isHaveAwardOnFunc() const { return notYetBuilt(false); }
    bool isRedOnGrilLoop(int /*loop*/) const { return notYetBuilt(false); }
};
