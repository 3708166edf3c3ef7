// The state of the dice board.
#pragma once

#include "core/mvc/BaseModel.h"

class DiceTreasureHuntModel : public BaseModel {
public:
};
