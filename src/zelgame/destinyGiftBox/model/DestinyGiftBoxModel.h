// The state of the destiny gift box.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class DestinyGiftBoxModel : public BaseModel {
public:
    bool isRedOnFunc() const { return notYetBuilt(false); }
};
