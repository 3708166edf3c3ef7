#include "core/mvc/ModuleRow.h"
#include "zelgame/fightShow/FightShowController.h"

void defineFightShowModule(ModuleRow& row) {
    row.controller<FightShowController>();
}
