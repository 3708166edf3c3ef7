/*
 * Registers the dice board's controller, its protocol and its views, with the display options of
 * each window, in the given module row.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/DiceTreasureHuntProtocol.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntGridView.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntSideViews.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"

void defineDiceTreasureHuntModule(ModuleRow& row) {
    row.controller<DiceTreasureHuntController>().protocol<DiceTreasureHuntProtocol>();
    row.view<DiceTreasureHuntGridView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<DiceTreasureHuntView>();
    // The result, reset and award windows share UI_ORDER_TIP, while the board above names no order
    // and keeps the default.
    row.view<DiceTreasureHuntResultView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<DiceTreasureHuntResetView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<DiceTreasureHuntAwardView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
