#include "core/mvc/ModuleRow.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipAttackModeView.h"
#include "zelgame/tip/view/TipAttributeView.h"
#include "zelgame/tip/view/TipBottomLeftView.h"
#include "zelgame/tip/view/TipConsumeView.h"
#include "zelgame/tip/view/TipContinueView.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipFightCountDownView.h"
#include "zelgame/tip/view/TipFightView.h"
#include "zelgame/tip/view/TipInstructionView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"
#include "zelgame/tip/view/TipNumPadView.h"
#include "zelgame/tip/view/TipProgressView.h"
#include "zelgame/tip/view/TipView.h"

void defineTipModule(ModuleRow& row) {
    using namespace UIDefine;
    row.controller<TipController>();

    // The update and the connection ask their questions over the loading screen, and messages show over those.
    constexpr int ORDER_OVER_DIALOGS = UI_ORDER_SYSTEM + 500'000;
    row.view<TipView>({.order = ORDER_OVER_DIALOGS, .allwayAlive = true});
    row.view<TipDialogView>({.style = MODAL, .order = UI_ORDER_SYSTEM});
    row.view<TipNumPadView>({.style = PROP, .order = UI_ORDER_SYSTEM});

    const ViewListEntry prompt{.style = MODAL, .order = UI_ORDER_TIP};
    row.view<TipNomoreHintView>(prompt);
    row.view<TipNomoreHintInGameView>(prompt);
    row.view<TipContinueView>(prompt);
    row.view<TipConsumeView>(prompt);

    const ViewListEntry bubble{.style = PROP, .order = UI_ORDER_TIP};
    row.view<TipInstructionView>(bubble);
    row.view<TipAttributeView>(bubble);
    row.view<TipAttackModeView>(bubble);

    const ViewListEntry overlay{.order = UI_ORDER_TIP, .allwayAlive = true};
    row.view<TipBottomLeftView>(overlay);
    row.view<TipFightView>(overlay);
    row.view<TipFightCountDownView>({.order = UI_ORDER_TIP});
    row.view<TipProgressView>({.order = UI_ORDER_HUD, .allwayAlive = true});
}
