// The controller of the bond box board.
#pragma once

#include "core/mvc/BaseController.h"

class LotteryBoxModel;

class LotteryBoxController : public Controller<LotteryBoxController, LotteryBoxModel> {
public:
};
