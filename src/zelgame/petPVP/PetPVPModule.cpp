#include "core/mvc/ModuleRow.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"

void definePetPVPModule(ModuleRow& row) {
    row.controller<PetPVPController>();
}
