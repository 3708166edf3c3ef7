#include "core/mvc/ModuleRow.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"

void defineEquipGemModule(ModuleRow& row) {
    row.controller<EquipGemController>();
}
