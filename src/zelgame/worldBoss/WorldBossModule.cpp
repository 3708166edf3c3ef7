/*
 * Registers the controller, the protocol and the two views of the world boss; the trace panel
 * alone gets the HUD's order and a cache flag.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/WorldBossProtocol.h"
#include "zelgame/worldBoss/WorldBossController.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"
#include "zelgame/worldBoss/view/WorldBossTraceView.h"
#include "zelgame/worldBoss/view/WorldBossView.h"

void defineWorldBossModule(ModuleRow& row) {
    row.controller<WorldBossController>().protocol<WorldBossProtocol>();
    row.view<WorldBossView>();
    row.view<WorldBossTraceView>({.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true});
}
