#include "core/mvc/ModuleRow.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

void defineTeamModule(ModuleRow& row) {
    row.controller<TeamController>();
}
