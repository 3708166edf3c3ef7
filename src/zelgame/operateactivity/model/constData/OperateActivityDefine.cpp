/*
 * Builds the table that maps each kind of the operating window to its tab. The table is made once,
 * on the first call, but every entry carries callbacks that ask the model when they run, so red
 * dots and open limits follow the current records.
 */
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

#include <string>

#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

namespace OperateActivityDefine {

namespace {

OperateActivityModel& model() {
    return OperateActivityController::getModel();
}

// The two rebates share one page, and only `type` tells them apart; it is captured by value
// because the callbacks live on in the table after this call.
TabListEntry rebateTab(int type) {
    return {.id = type,
            .pageName = "OperateActivityAccPayOrCostView",
            .showRedDot = [type] { return model().isHaveAwardOnAccAward(type); },
            .openLimit = [type] { return !model().isCanShowActivity(type); }};
}

TabListEntry saleTab() {
    return {.id = TypeLimitBuy,
            .pageName = "OperateActivityLimitBuyView",
            .showRedDot = [] { return model().isRedShowOnLimitBuy(); },
            .openLimit = [] { return !model().isCanShowActivity(TypeLimitBuy); }};
}

}  // namespace

const std::map<int, TabListEntry>& TypeToTemplates() {
    static const std::map<int, TabListEntry> templates{
        {TypeAccPay, rebateTab(TypeAccPay)},
        {TypeAccCost, rebateTab(TypeAccCost)},
        {TypeLimitBuy, saleTab()},
    };
    return templates;
}

}  // namespace OperateActivityDefine
