#include "core/mvc/ModuleRow.h"
#include "protocol/TowerPVPProtocol.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"

void defineTowerPVPModule(ModuleRow& row) {
    row.controller<TowerPVPController>().protocol<TowerPVPProtocol>();
}
