/*
 * Registers the bonds' controller and their three windows: two full-screen ones that hide the HUD,
 * and the list of total attributes, which lies at the tips' level and closes on a touch.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/fetters/view/FettersTotalAttrView.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/fetters/view/FettersView.h"

void defineFettersModule(ModuleRow& row) {
    row.controller<FettersController>();
    row.view<FettersView>({.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<FettersUpgradeView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<FettersTotalAttrView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
}
