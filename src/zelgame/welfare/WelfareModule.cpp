#include "core/mvc/ModuleRow.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/WelfareModel.h"

void defineWelfareModule(ModuleRow& row) {
    row.controller<WelfareController>();
}
