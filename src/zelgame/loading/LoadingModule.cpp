/*
 * Registers the loading controller and its view, which has its own UI order and is marked to stay
 * alive.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/loading/LoadingController.h"
#include "zelgame/loading/model/LoadingModel.h"
#include "zelgame/loading/view/LoadingView.h"

void defineLoadingModule(ModuleRow& row) {
    row.controller<LoadingController>();
    row.view<LoadingView>({.order = UIDefine::UI_ORDER_LOADING,
                           .allwayAlive = true,
                           .fixScreenBorder = UIDefine::SCREEN_BORDER_FIX_NONE});
}
