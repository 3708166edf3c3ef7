#include "core/mvc/ModuleRow.h"
#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/topics/PetRelay.h"

void definePetModule(ModuleRow& row) {
    row.controller<PetController, PetRelay>().protocol<PetProtocol, StarPulseProtocol, PetSavvyProtocol>();
}
