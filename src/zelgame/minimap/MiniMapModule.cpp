#include "core/mvc/ModuleRow.h"
#include "zelgame/minimap/MiniMapController.h"
#include "zelgame/minimap/model/MiniMapModel.h"

void defineMiniMapModule(ModuleRow& row) {
    row.controller<MiniMapController>();
}
