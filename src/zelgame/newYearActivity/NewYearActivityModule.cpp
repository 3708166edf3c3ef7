/*
 * Registers the festival activities as one module: a single function fills the given row with the
 * controller, its protocol and the views. The row is the only thing it touches, and it keeps no
 * state of its own. A new view of these activities needs its include here and its own line in the
 * function.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/NewYearActivityProtocol.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalDiscountShopView.h"
#include "zelgame/newYearActivity/view/FestivalExchangeView.h"
#include "zelgame/newYearActivity/view/FestivalHappyRollView.h"
#include "zelgame/newYearActivity/view/FestivalRevelryView.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/newYearActivity/view/NewYearActivityBeastView.h"
#include "zelgame/newYearActivity/view/NewYearActivityFireworksView.h"
#include "zelgame/newYearActivity/view/NewYearActivityLotteryView.h"
#include "zelgame/newYearActivity/view/NewYearActivityMallView.h"
#include "zelgame/newYearActivity/view/NewYearFestivalFrontPageView.h"

void defineNewYearActivityModule(ModuleRow& row) {
    row.controller<NewYearActivityController>().protocol<NewYearActivityProtocol>();
    // The festival window is modal, and so are the award, log and number windows below. A view
    // registered without options takes the row's defaults.
    row.view<FestivalActivityView>({.style = UIDefine::MODAL});
    row.view<NewYearActivityBeastView>();
    row.view<FestivalDiscountShopView>();
    row.view<FestivalExchangeView>();
    row.view<FestivalRevelryView>();
    row.view<NewYearActivityMallView>();
    row.view<NewYearActivityLotteryView>();
    row.view<ShowLotteryAwardView>({.style = UIDefine::MODAL});
    row.view<ShowLotteryAccAwardView>({.style = UIDefine::MODAL});
    row.view<NewYearMallSubView>({.style = UIDefine::MODAL});
    row.view<SpringExchangeNumberView>({.style = UIDefine::MODAL});
    row.view<NewYearFestivalFrontPageView>();
    // The one view that sets an order and no style: it is placed at the HUD's order, not among the
    // modal windows.
    row.view<NewYearActivityFireworksView>({.order = UIDefine::UI_ORDER_HUD});
    row.view<FestivalHappyRollView>();
    row.view<HappyRollAwardGetView>({.style = UIDefine::MODAL});
    row.view<HappyRollLogView>({.style = UIDefine::MODAL});
    row.view<HappyRollRankAwardView>({.style = UIDefine::MODAL});
}
