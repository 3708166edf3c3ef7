/*
 * Registers the controller and views for items: both tip views at the tip order, the quick-use
 * card lower down.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/ConsumePropTipView.h"
#include "zelgame/props/view/ItemTipsView.h"
#include "zelgame/props/view/PropUse.h"

void definePropsModule(ModuleRow& row) {
    row.controller<PropsController>();
    row.view<ItemTipsView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
    row.view<ConsumePropTipView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
    // Integer division, so the two orders must differ by at least 2 for the card to get a value
    // strictly between them.
    constexpr int BETWEEN_HUD_AND_WINDOWS = (UIDefine::UI_ORDER_HUD + UIDefine::UI_ORDER_WINDOW) / 2;
    row.view<PropUse>({.order = BETWEEN_HUD_AND_WINDOWS});
}
