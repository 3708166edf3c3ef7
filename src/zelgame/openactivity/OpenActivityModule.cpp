/*
 * Registers the module with the client: one controller with the two protocols it works with, then
 * the views that can be opened or shown. The windows carry a modal style, while the pages are
 * registered with no options of their own. The model has no entry here, since the controller's
 * base class takes its type.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "protocol/OpenActivityProtocol.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/view/OpenActivityFrames.h"
#include "zelgame/openactivity/view/OpenActivityPayPages.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"
#include "zelgame/openactivity/view/OpenActivityPromtRankListView.h"
#include "zelgame/openactivity/view/OpenActivityTargetPages.h"

void defineOpenActivityModule(ModuleRow& row) {
    row.controller<OpenActivityController>().protocol<OpenActivityProtocol, OpenActivityPayProtocol>();
    row.view<OpenActivityPromtRankContentView>({.style = UIDefine::MODAL});
    // The list is modal like the others but takes the tip order in place of the default one.
    row.view<OpenActivityPromtRankListView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<OpenActivityView>({.style = UIDefine::MODAL});
    row.view<OpenActivityXFFBView>({.style = UIDefine::MODAL});
    row.view<OpenActivityAccPayRebateView>();
    row.view<OpenActivityFirstPayGroupView>();
    row.view<OpenActivitySevenDaysPayView>();
    row.view<OpenActivityLevyInMessView>();
    row.view<OpenActivitySevenDaysView>();
    row.view<OpenActivityXFFeedbackView>();
}
