// The state of the wheel at the end of a dungeon.
#pragma once

#include "core/mvc/BaseModel.h"

class LotteryModel : public BaseModel {
public:
};
