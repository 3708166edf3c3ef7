/*
 * Registers the pet boss activity's controller, protocol and windows. The three result windows
 * take the tip order, while the main window keeps the default one. The window for a lost stage is
 * not among them, as it belongs to the pet dungeon.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetBossProtocol.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/petDungeonActivity/view/PetBossResultViews.h"
#include "zelgame/petDungeonActivity/view/PetBossView.h"

void definePetDungeonActivityModule(ModuleRow& row) {
    row.controller<PetDungeonActivityController>().protocol<PetBossProtocol>();
    row.view<PetBossView>({.style = UIDefine::MODAL});
    row.view<PetBossPVESuccess>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetBossPVPSuccess>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetBossPVPDefeat>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
