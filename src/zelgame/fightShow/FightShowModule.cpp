#include "core/mvc/ModuleRow.h"
#include "zelgame/fightShow/FightShowController.h"
#include "zelgame/fightShow/view/FightShowView.h"

void defineFightShowModule(ModuleRow& row) {
    row.controller<FightShowController>();
    row.view<FightShowView>({.order = UIDefine::UI_ORDER_TIP});
    row.view<PetFightShowView>({.order = UIDefine::UI_ORDER_TIP});
}
