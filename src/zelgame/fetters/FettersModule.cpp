#include "core/mvc/ModuleRow.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/model/FettersModel.h"

void defineFettersModule(ModuleRow& row) {
    row.controller<FettersController>();
}
