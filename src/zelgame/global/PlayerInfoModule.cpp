#include "core/mvc/ModuleRow.h"
#include "zelgame/global/GlobalController.h"

void definePlayerInfoModule(ModuleRow& row) {
    row.controller<GlobalController>();
}
