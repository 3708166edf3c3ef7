/*
 * Registers the controller of unlocked functions and the unlock show, a modal view at the tip
 * order.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"

void defineFuncOpenModule(ModuleRow& row) {
    row.controller<FuncOpenController>();
    row.view<FuncOpenView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
