#include "core/mvc/ModuleRow.h"
#include "protocol/DiceTreasureHuntProtocol.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"

void defineDiceTreasureHuntModule(ModuleRow& row) {
    row.controller<DiceTreasureHuntController>().protocol<DiceTreasureHuntProtocol>();
}
