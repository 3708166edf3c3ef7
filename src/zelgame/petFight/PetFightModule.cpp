#include "core/mvc/ModuleRow.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/model/PetFightModel.h"

void definePetFightModule(ModuleRow& row) {
    row.controller<PetFightController>();
}
