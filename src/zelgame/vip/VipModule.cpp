/*
 * Registers the VIP controller and its window, which opens in the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"
#include "zelgame/vip/view/VipView.h"

void defineVipModule(ModuleRow& row) {
    row.controller<VipController>();
    row.view<VipView>({.style = UIDefine::MODAL});
}
