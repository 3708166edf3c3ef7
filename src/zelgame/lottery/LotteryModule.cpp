/*
 * Registers the wheel's controller and its window, which opens in the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/lottery/view/LotteryView.h"

void defineLotteryModule(ModuleRow& row) {
    row.controller<LotteryController>();
    row.view<LotteryView>({.style = UIDefine::MODAL});
}
