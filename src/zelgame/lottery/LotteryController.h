// The controller of the wheel at the end of a dungeon.
#pragma once

#include "core/mvc/BaseController.h"

class LotteryModel;

class LotteryController : public Controller<LotteryController, LotteryModel> {
public:
};
