/*
 * Fills the scene's row in the module table with its controllers, its sub-controllers and the map
 * and battle protocols; all go in as template arguments, and no object of theirs is made by hand
 * here.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/BattlePackets.h"
#include "zelgame/scene/control/MapChanger.h"
#include "zelgame/scene/control/MapPackets.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/subcontroller/DropController.h"
#include "zelgame/scene/subcontroller/FightSkillController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/subcontroller/TargetController.h"

void defineSceneModule(ModuleRow& row) {
    row.controller<SceneController, MapChanger, MapPackets, BattlePackets>().protocol<MapProtocol, BattleProtocol>();
    row.subControllers<FightSkillController, TargetController, OnHookController, DropController>();
}
