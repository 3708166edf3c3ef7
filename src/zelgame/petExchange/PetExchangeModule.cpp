#include "core/mvc/ModuleRow.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"

void definePetExchangeModule(ModuleRow& row) {
    row.controller<PetExchangeController>();
}
