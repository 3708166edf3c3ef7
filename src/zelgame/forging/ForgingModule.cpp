#include "core/mvc/ModuleRow.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"

void defineForgingModule(ModuleRow& row) {
    row.controller<ForgingController>();
}
