#include "core/mvc/ModuleRow.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"

void defineChangeSexModule(ModuleRow& row) {
    row.controller<ChangeSexController>();
}
