#include "core/mvc/ModuleRow.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/model/FirstPayModel.h"

void defineFirstPayModule(ModuleRow& row) {
    row.controller<FirstPayController>();
}
