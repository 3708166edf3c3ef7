/*
 * Describes the tabs of the recharge feedback frame: page, name, red dot and open limit. Every
 * call builds a new list, and the callbacks ask the controllers and models at the time they run.
 */
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/payfeedback.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/WelfareModel.h"

namespace PayFeedbackDefine {
namespace {

/// The N-days tab is named after the offer's length.
constexpr int THREE_DAYS = 3;

// An offer of exactly three configured entries gets the three-day name; any other size, even an
// empty one, gets the general name.
std::string nDaysTabName() {
    const bool isThreeDays = WelfareController::getModel().getNDaysPayData().awardCfg.size() == THREE_DAYS;
    return lang(isThreeDays ? text::NDaysPayThreeDaysTab : text::NDaysPayTab);
}

}  // namespace

::TabList TabList() {
    // The order here, not the ids, decides which tab opens by default: the tab with id 3 comes
    // first, and if it is closed the daily rebate with id 1 follows, which never is.
    return {
        {.id = PayRank,
         .pageName = "CyclePayFeedbackView",
         .tabName = lang(text::CyclePayTab),
         .showRedDot = [] { return CyclePayFeedbackController::get().checkRedDoc(); },
         .openLimit = [] { return !CyclePayFeedbackController::get().checkOpen(); }},
        {.id = AccPayRebate,
         .pageName = "AccPayFeedbackView",
         .tabName = lang(text::DailyPayRebateName),
         .showRedDot = [] { return PayFeedbackController::getModel().isHaveAwardOnAPRFunc(); },
         .openLimit = [] { return false; }},
        {.id = NDaysPay,
         .pageName = "NDaysPayView",
         .tabName = "N天累充",
         .showRedDot = [] { return WelfareController::get().isNDaysPayHasAward(); },
         .openLimit = [] { return !WelfareController::get().isNDaysPayOpen(); },
         .pageNameFunc = nDaysTabName},
    };
}

}  // namespace PayFeedbackDefine
