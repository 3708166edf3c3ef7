/*
 * Builds the rebate window's tab list, the accumulated rebate first and today's second, each with
 * its own red dot check.
 */
#include "zelgame/mergepayrebate/model/constData/MergePayRebateDefine.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/mergepayrebate.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"

namespace MergePayRebateDefine {

::TabList TabList() {
    // The red dots are functions, not stored values, so each query reads the claim states held at
    // that moment.
    return {
        {.id = AccRebate,
         .pageName = "MergeAccRebateView",
         .tabName = lang(text::MergeAccRebateTab),
         .showRedDot = [] { return MergePayRebateController::get().isRedOnAccRebate(); },
         .order = 1},
        {.id = DayRebate,
         .pageName = "MergeDayRebateView",
         .tabName = lang(text::DailyPayRebateName),
         .showRedDot = [] { return MergePayRebateController::getModel().isHaveAwardOnAPRFunc(); },
         .order = 2},
    };
}

}  // namespace MergePayRebateDefine
