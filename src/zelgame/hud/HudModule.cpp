#include "core/mvc/ModuleRow.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/model/HudModel.h"

void defineHudModule(ModuleRow& row) {
    row.controller<HudController>();
}
