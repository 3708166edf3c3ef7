#include "core/mvc/ModuleRow.h"
#include "zelgame/relive/ReliveController.h"

void defineReliveModule(ModuleRow& row) {
    row.controller<ReliveController>();
}
