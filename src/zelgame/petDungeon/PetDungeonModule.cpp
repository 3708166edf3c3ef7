/*
 * Registers the mode with the module table: the controller with its protocol, then its windows
 * with their style, their order and whether the HUD is hidden.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetDungeonProtocol.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"
#include "zelgame/petDungeon/view/PetDungeonMissionView.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeon/view/PetDungeonView.h"

void definePetDungeonModule(ModuleRow& row) {
    row.controller<PetDungeonController>().protocol<PetDungeonProtocol>();
    row.view<PetDungeonView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<PetDungeonMissionView>();
    row.view<PetDungeonPrewarView>({.style = UIDefine::MODAL});
    // The HUD isn't hidden here, since closing this window during a run flies it into a HUD
    // button.
    row.view<PetDungeonAutoView>({.style = UIDefine::MODAL});
    // Over the frame that the auto-fight window's leaving opens after it.
    row.view<PetDungeonAutoOverView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    // The results share the summary's order, so they too stand above the frame.
    row.view<PetDungeonGetAwardView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetDungeonDefeatView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
