#include "core/mvc/ModuleRow.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"

void defineAreaWarModule(ModuleRow& row) {
    row.controller<AreaWarController>();
}
