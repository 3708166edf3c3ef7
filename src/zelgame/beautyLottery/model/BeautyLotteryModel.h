// The state of the beauty lottery.
#pragma once

#include "core/mvc/BaseModel.h"

class BeautyLotteryModel : public BaseModel {
public:
};
