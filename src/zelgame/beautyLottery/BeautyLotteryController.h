// The controller of the beauty lottery.
#pragma once

#include "core/mvc/BaseController.h"

class BeautyLotteryModel;

class BeautyLotteryController : public Controller<BeautyLotteryController, BeautyLotteryModel> {
public:
};
