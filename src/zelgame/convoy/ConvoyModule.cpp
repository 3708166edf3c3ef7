#include "core/mvc/ModuleRow.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"

void defineConvoyModule(ModuleRow& row) {
    row.controller<ConvoyController>();
}
