// The controller of the beauty lottery.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BeautyLotteryModel;

class BeautyLotteryController : public Controller<BeautyLotteryController, BeautyLotteryModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void openBeautyLotteryView() { notYetBuilt(); }
    void openSuperLotteryView() { notYetBuilt(); }
    bool isBeautyLotteryFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
};
