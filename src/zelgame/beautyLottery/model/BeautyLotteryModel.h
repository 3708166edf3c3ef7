// The state of the beauty lottery.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class BeautyLotteryModel : public BaseModel {
public:
    bool getRedDotState() const { return notYetBuilt(false); }
    /// The items that one draw of the lottery and of the super lottery cost.
    std::vector<int> getOnceConsumeItemTids() const { return notYetBuilt(std::vector<int>()); }
};
