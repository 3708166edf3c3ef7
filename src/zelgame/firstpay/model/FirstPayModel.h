// The state of the gifts for a first recharge.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class FirstPayModel : public BaseModel {
public:
    int getFirstPayAward() const { return notYetBuilt(0); }
};
