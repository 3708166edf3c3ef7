#include "core/mvc/ModuleRow.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

void definePetModule(ModuleRow& row) {
    row.controller<PetController>();
}
