#include "core/mvc/ModuleRow.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"

void defineGodPetModule(ModuleRow& row) {
    row.controller<GodPetController>();
}
