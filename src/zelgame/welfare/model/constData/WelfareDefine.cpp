#include "zelgame/welfare/model/constData/WelfareDefine.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/welfare.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"

namespace WelfareDefine {

// The gift is asked through its model, so that offering its page does not open its advert board.
TabList offeredPages() {
    TabList pages;
    if (InvestPlanController::getModel().isOpenInvestPlan()) {
        pages.push_back(
            {.id = InvestPlan, .pageName = "InvestPlanView", .tabName = lang(text::InvestPlanTab), .showRedDot = [] {
                 return InvestPlanController::get().showRedDot();
             }});
    }
    if (HundredController::getModel().isOnSale()) {
        pages.push_back({.id = Hundred, .pageName = "HundredView", .tabName = lang(text::HundredTab)});
    }
    // The material exchange comes last, so that it is reached beside the other offers too.
    if (ExchangeModel::isOpen()) {
        pages.push_back(
            {.id = Exchange, .pageName = "ExchangeContentView", .tabName = lang(text::WordExchange), .showRedDot = [] {
                 return ExchangeController::getModel().isRedOnFunc();
             }});
    }
    return pages;
}

}  // namespace WelfareDefine
