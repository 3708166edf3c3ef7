#include "core/mvc/ModuleRow.h"
#include "zelgame/worldBoss/WorldBossController.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"

void defineWorldBossModule(ModuleRow& row) {
    row.controller<WorldBossController>();
}
