#include "core/mvc/ModuleRow.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/model/LotteryModel.h"

void defineLotteryModule(ModuleRow& row) {
    row.controller<LotteryController>();
}
