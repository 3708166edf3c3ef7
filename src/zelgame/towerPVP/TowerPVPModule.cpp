#include "core/mvc/ModuleRow.h"
#include "protocol/TowerPVPProtocol.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"
#include "zelgame/towerPVP/view/TowerPVPTips.h"
#include "zelgame/towerPVP/view/TowerPVPTraceView.h"

void defineTowerPVPModule(ModuleRow& row) {
    row.controller<TowerPVPController>().protocol<TowerPVPProtocol>();
    row.view<TowerPVPEnterView>({.style = UIDefine::MODAL});
    // The panel of the HUD's trace slot.
    row.view<TowerPVPTraceView>({.order = UIDefine::UI_ORDER_HUD});
    row.view<TowerPVPRankView>({.style = UIDefine::MODAL});
    row.view<TowerPVPResultView>({.style = UIDefine::MODAL, .allwayAlive = true, .awaitsAnswer = true});
    row.view<TowerPVPLvAwardList>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    // The floor and box tips stand with the HUD, under the windows opened while they show (the result's buttons).
    constexpr ViewListEntry SCENE_TIP{.order = UIDefine::UI_ORDER_HUD + 1, .allwayAlive = true};
    row.view<TowerPVPNewFloorTipView>(SCENE_TIP);
    row.view<TowerPVPBoxRefreshView>(SCENE_TIP);
}
