/*
 * Registers the controller and its three views: the level page with the default options, the tips
 * and the raise effect as windows in the tip order that a touch closes.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"
#include "zelgame/petTactical/view/PetTacticalTipsView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlEffectView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlView.h"

void definePetTacticalModule(ModuleRow& row) {
    row.controller<PetTacticalController>();
    row.view<PetTacticalUpLvlView>();
    row.view<PetTacticalTipsView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PetTacticalUpLvlEffectView>(
        {.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
}
