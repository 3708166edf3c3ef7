#include "core/mvc/ModuleRow.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"

void defineLotteryBoxModule(ModuleRow& row) {
    row.controller<LotteryBoxController>();
}
