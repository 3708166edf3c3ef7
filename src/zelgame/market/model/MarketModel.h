// The state of the market between players.
#pragma once

#include "core/mvc/BaseModel.h"

class MarketModel : public BaseModel {
public:
};
