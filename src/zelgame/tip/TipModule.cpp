#include "core/mvc/ModuleRow.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipView.h"

void defineTipModule(ModuleRow& row) {
    using namespace UIDefine;
    row.controller<TipController>();

    // The update and the connection ask their questions over the loading screen, and messages show over those.
    constexpr int ORDER_OVER_DIALOGS = UI_ORDER_SYSTEM + 500'000;
    row.view<TipView>({.order = ORDER_OVER_DIALOGS, .allwayAlive = true});
    row.view<TipDialogView>({.style = MODAL, .order = UI_ORDER_SYSTEM});
}
