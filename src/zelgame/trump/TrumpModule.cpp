#include "core/mvc/ModuleRow.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"

void defineTrumpModule(ModuleRow& row) {
    row.controller<TrumpController>();
}
