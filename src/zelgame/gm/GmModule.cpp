#include "core/mvc/ModuleRow.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/gm/model/GmModel.h"

void defineGmModule(ModuleRow& row) {
    row.controller<GmController>();
}
