#include "core/mvc/ModuleRow.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"

void defineChargeModule(ModuleRow& row) {
    row.controller<ChargeController>();
}
