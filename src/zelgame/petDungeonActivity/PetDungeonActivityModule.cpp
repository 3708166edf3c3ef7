#include "core/mvc/ModuleRow.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"

void definePetDungeonActivityModule(ModuleRow& row) {
    row.controller<PetDungeonActivityController>();
}
