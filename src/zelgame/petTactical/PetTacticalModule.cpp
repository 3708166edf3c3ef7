#include "core/mvc/ModuleRow.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"

void definePetTacticalModule(ModuleRow& row) {
    row.controller<PetTacticalController>();
}
