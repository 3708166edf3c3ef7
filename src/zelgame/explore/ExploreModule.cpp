/*
 * Registers the expeditions' controller, protocol and views with the module table. The main page
 * takes the default options, four windows are modal, and the result uses the prop style. The tips
 * and the result share the tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ExploreProtocol.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreSideViews.h"
#include "zelgame/explore/view/ExploreView.h"

void defineExploreModule(ModuleRow& row) {
    row.controller<ExploreController>().protocol<ExploreProtocol>();
    row.view<ExploreView>();
    row.view<ExplorePopupView>({.style = UIDefine::MODAL});
    row.view<ExplorePetSelectView>({.style = UIDefine::MODAL});
    row.view<ExploreLogView>({.style = UIDefine::MODAL});
    row.view<ExploreTipsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<ExploreResultView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
}
