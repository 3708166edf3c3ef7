#include "core/mvc/ModuleRow.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"

void defineExtraterritorialWarModule(ModuleRow& row) {
    row.controller<ExtraterritorialWarController>();
}
