/*
 * Registers the bond box's controller and its two windows in the given module row, with both
 * windows in the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/lotteryBox/view/LotteryBoxView.h"
#include "zelgame/lotteryBox/view/LotteryGetView.h"

void defineLotteryBoxModule(ModuleRow& row) {
    row.controller<LotteryBoxController>();
    row.view<LotteryBoxView>({.style = UIDefine::MODAL});
    row.view<LotteryGetView>({.style = UIDefine::MODAL});
}
