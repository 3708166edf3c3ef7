#include "core/mvc/ModuleRow.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"

void definePetDungeonModule(ModuleRow& row) {
    row.controller<PetDungeonController>();
}
