#include "zelgame/welfare/model/constData/WelfareDefine.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/welfare.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"

namespace WelfareDefine {

// The gift is asked through its model, so that offering its page does not open its advert board.
TabList offeredPages() {
    TabList pages;
    if (InvestPlanController::getModel().isOpenInvestPlan()) {
        pages.push_back({.id = InvestPlan,
                         .pageName = "InvestPlanView",
                         .tabName = lang(text::InvestPlanTab),
                         .showRedDot = [] { return InvestPlanController::get().showRedDot(); },
                         .hideCloseBtn = true});
    }
    if (HundredController::getModel().isOnSale()) {
        pages.push_back({.id = Hundred, .pageName = "HundredView", .tabName = lang(text::HundredTab)});
    }
    return pages;
}

}  // namespace WelfareDefine
