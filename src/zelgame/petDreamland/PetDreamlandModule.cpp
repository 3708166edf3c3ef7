#include "core/mvc/ModuleRow.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"

void definePetDreamlandModule(ModuleRow& row) {
    row.controller<PetDreamlandController>();
}
