#include "core/mvc/ModuleRow.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"

void definePetAwakenDupModule(ModuleRow& row) {
    row.controller<PetAwakenDupController>();
}
