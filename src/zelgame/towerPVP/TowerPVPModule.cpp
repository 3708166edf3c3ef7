#include "core/mvc/ModuleRow.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"

void defineTowerPVPModule(ModuleRow& row) {
    row.controller<TowerPVPController>();
}
