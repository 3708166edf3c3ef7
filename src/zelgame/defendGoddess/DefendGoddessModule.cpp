#include "core/mvc/ModuleRow.h"
#include "protocol/DefendGoddessProtocol.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"
#include "zelgame/defendGoddess/view/DefendGoddessView.h"
#include "zelgame/defendGoddess/view/traceView/DefendGoddessTraceView.h"

void defineDefendGoddessModule(ModuleRow& row) {
    // In the HUD's trace slot, where windows neither count it nor close it.
    constexpr ViewListEntry TRACE{.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true};
    row.controller<DefendGoddessController>().protocol<DefendGoddessProtocol>();
    row.view<DefendGoddessView>({.style = UIDefine::MODAL});
    row.view<DefendGoddessTraceView>(TRACE);
    row.view<DefendGoddessSuccessView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    // A wave's count-down stands with the HUD's count-downs, under the windows opened while it runs.
    row.view<DefendGodessWarnningView>({.order = UIDefine::UI_ORDER_HUD + 1});
    row.view<GoddessEndTipView>({.order = UIDefine::UI_ORDER_TIP});
}
