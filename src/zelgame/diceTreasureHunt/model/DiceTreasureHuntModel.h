// The state of the dice board.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class DiceTreasureHuntModel : public BaseModel {
public:
    bool getRedDotState() const { return notYetBuilt(false); }
};
