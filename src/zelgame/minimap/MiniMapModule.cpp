/*
 * Registers the controller and its two modal views; the gold question alone is given an order,
 * UI_ORDER_TIP.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/minimap/MiniMapController.h"
#include "zelgame/minimap/model/MiniMapModel.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/minimap/view/UseGoldBuyFlyShoesView.h"

void defineMiniMapModule(ModuleRow& row) {
    row.controller<MiniMapController>();
    row.view<MiniMapView>({.style = UIDefine::MODAL});
    row.view<UseGoldBuyFlyShoesView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
