// The state of the market between players.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class MarketModel : public BaseModel {
public:
    bool isHaveGoodOverdue() const { return notYetBuilt(false); }
};
