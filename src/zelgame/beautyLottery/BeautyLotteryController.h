// The controller of the beauty lottery.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class BeautyLotteryModel;

class BeautyLotteryController : public Controller<BeautyLotteryController, BeautyLotteryModel> {
public:
    bool isBeautyLotteryFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
};
