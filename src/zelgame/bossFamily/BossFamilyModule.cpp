#include "core/mvc/ModuleRow.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"

void defineBossFamilyModule(ModuleRow& row) {
    row.controller<BossFamilyController>();
}
