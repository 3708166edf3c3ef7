// The state of the gifts for a first recharge.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class FirstPayModel : public BaseModel {
public:
    int getFirstPayAward() const { return notYetBuilt(0); }
};
