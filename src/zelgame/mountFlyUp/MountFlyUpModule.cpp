/*
 * Registers the controller and its two views with the module row; both views are modal and share
 * the tip order, so they must be listed here to be opened.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/mountFlyUp/MountFlyUpController.h"
#include "zelgame/mountFlyUp/model/MountFlyUpModel.h"
#include "zelgame/mountFlyUp/view/FlyUpItemExchangeView.h"
#include "zelgame/mountFlyUp/view/FlyUpItemUseTipsView.h"

void defineMountFlyUpModule(ModuleRow& row) {
    row.controller<MountFlyUpController>();
    row.view<FlyUpItemUseTipsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<FlyUpItemExchangeView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
