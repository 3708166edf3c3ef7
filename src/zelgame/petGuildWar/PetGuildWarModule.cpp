#include "core/mvc/ModuleRow.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"

void definePetGuildWarModule(ModuleRow& row) {
    row.controller<PetGuildWarController>();
}
