#include "core/mvc/ModuleRow.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"

void defineExtraterritorialInvestModule(ModuleRow& row) {
    row.controller<ExtraterritorialInvestController>();
}
