#include "core/mvc/ModuleRow.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"

void defineMergePayRebateModule(ModuleRow& row) {
    row.controller<MergePayRebateController>();
}
