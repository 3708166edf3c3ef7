#include "core/mvc/ModuleRow.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"

void defineBagModule(ModuleRow& row) {
    row.controller<BagController>();
}
