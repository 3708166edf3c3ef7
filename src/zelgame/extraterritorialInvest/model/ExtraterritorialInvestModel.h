// The state of the investment plan of the extraterritorial field.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class ExtraterritorialInvestModel : public BaseModel {
public:
    bool hasAwardCanReceive() const { return notYetBuilt(false); }
    bool hasInvest() const { return notYetBuilt(false); }
};
