/*
 * Adds the HUD's controller and its panels to the module row that it is given, the views all with
 * one set of options.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/model/HudModel.h"
#include "zelgame/hud/view/HudJoystickView.h"
#include "zelgame/hud/view/HudRunningText.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/chat/HudBottomMiddle.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/hud/view/status/HudTopLeftView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"

void defineHudModule(ModuleRow& row) {
    // The next player gets a new HUD.
    constexpr ViewListEntry PANEL{.order = UIDefine::UI_ORDER_HUD, .allwayAlive = true, .disableCache = true};
    row.controller<HudController>();
    // All eight views take the same PANEL, so they share one UI order, and a change to its flags
    // reaches every one of them.
    row.view<HudView>(PANEL);
    row.view<HudJoystickView>(PANEL);
    row.view<HudBottomRightView>(PANEL);
    row.view<HudTopCenterView>(PANEL);
    row.view<HudBottomMiddle>(PANEL);
    row.view<HudRunningText>(PANEL);
    row.view<HudTopLeftView>(PANEL);
    row.view<HudTopRightView>(PANEL);
}
