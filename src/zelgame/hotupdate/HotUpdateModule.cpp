#include "core/mvc/ModuleRow.h"
#include "zelgame/hotupdate/HotUpdateController.h"

void defineHotUpdateModule(ModuleRow& row) {
    row.controller<HotUpdateController>();
}
