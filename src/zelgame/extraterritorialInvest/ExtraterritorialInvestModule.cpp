/*
 * Registers the fund's controller together with the protocol for its packets, and its window as a
 * modal view, all on the one row passed in.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ExtraterritorialInvestProtocol.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/extraterritorialInvest/view/ExtraterritorialInvestView.h"

void defineExtraterritorialInvestModule(ModuleRow& row) {
    row.controller<ExtraterritorialInvestController>().protocol<ExtraterritorialInvestProtocol>();
    row.view<ExtraterritorialInvestView>({.style = UIDefine::MODAL});
}
