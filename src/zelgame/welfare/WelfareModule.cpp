/*
 * Registers the welfare controller together with its protocol, the N-days pay page with default
 * options, and the welfare window in the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/WelfareProtocol.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/WelfareModel.h"
#include "zelgame/welfare/view/NDaysPayView.h"
#include "zelgame/welfare/view/WelfareView.h"

void defineWelfareModule(ModuleRow& row) {
    row.controller<WelfareController>().protocol<WelfareProtocol>();
    row.view<NDaysPayView>();
    row.view<WelfareView>({.style = UIDefine::MODAL});
}
