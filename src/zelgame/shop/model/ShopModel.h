// The state of the shops.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class ShopModel : public BaseModel {
public:
    int getPetAwakenFreeNum() const { return notYetBuilt(0); }
    bool hasRedPt() const { return notYetBuilt(false); }
};
