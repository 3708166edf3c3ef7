#include "core/mvc/ModuleRow.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"
#include "zelgame/petTalentLoft/model/PetTalentLoftModel.h"

void definePetTalentLoftModule(ModuleRow& row) {
    row.controller<PetTalentLoftController>();
}
