#include "core/mvc/ModuleRow.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"

void defineGuildModule(ModuleRow& row) {
    row.controller<GuildController>();
}
