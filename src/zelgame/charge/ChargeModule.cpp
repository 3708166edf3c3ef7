/*
 * Registers the recharge controller with its protocol, and the recharge window and merge bulletin
 * as modal views.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ChargeProtocol.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/charge/view/ChargeView.h"

void defineChargeModule(ModuleRow& row) {
    row.controller<ChargeController>().protocol<ChargeProtocol>();
    row.view<ChargeView>({.style = UIDefine::MODAL});
    row.view<MergeBulletinView>({.style = UIDefine::MODAL});
}
