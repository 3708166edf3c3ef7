// The state of the bond box board.
#pragma once

#include "core/mvc/BaseModel.h"

class LotteryBoxModel : public BaseModel {
public:
};
