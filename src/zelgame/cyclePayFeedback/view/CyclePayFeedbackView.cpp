/*
 * Supplies the shared by-day page with the cycle's data. Days, total and rows come from the
 * rebate's controller and model, the banner and the end time from the loop activity. A claim goes
 * to the controller, and its answer comes back as the event that onRowsChanged handles.
 */
#include "zelgame/cyclePayFeedback/view/CyclePayFeedbackView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackEvents.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace {

/// The special rounds after a server merge have banners of their own, four on from the loop's.
constexpr int MERGED_BANNER_SHIFT = 4;
constexpr double CLOSE_DELAY_SECONDS = 0.1;

CyclePayFeedbackController& cyclePay() {
    return CyclePayFeedbackController::get();
}

}  // namespace

void CyclePayFeedbackView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateCyclePayFeedInfo>(&CyclePayFeedbackView::onRowsChanged);
}

std::string CyclePayFeedbackView::bannerPicture() const {
    const auto& cycle = LoopActivityController::get();
    // For loop number 2 the picture is banner_payround2, and banner_payround6 in the special
    // rounds after a merge.
    const bool isMerged = cycle.getRoundNum() > LoopActivityDefine::SpecialRoundAfterMergeMinIndex;
    return fmt::format("jpg/banner_payround{}.jpg",
                       isMerged ? cycle.getLoopNum() + MERGED_BANNER_SHIFT : cycle.getLoopNum());
}

int CyclePayFeedbackView::totalDays() const {
    return cyclePay().getActivityTotalDay();
}

int CyclePayFeedbackView::currentDay() const {
    return cyclePay().getCurDay();
}

std::int64_t CyclePayFeedbackView::totalPaid() const {
    return CyclePayFeedbackController::getModel().getTotalCharge();
}

// The rows are returned by value, so a later info packet does not change those the page already
// holds.
std::vector<PayDayRow> CyclePayFeedbackView::rowsOfDay(int day) const {
    return CyclePayFeedbackController::getModel().getInfolistByDay(day);
}

bool CyclePayFeedbackView::hasAwardOnDay(int day) const {
    return cyclePay().checkHasAwardInOneDay(day);
}

void CyclePayFeedbackView::claim(int id) const {
    cyclePay().requsetGetAward(id);
}

std::int64_t CyclePayFeedbackView::endTime() const {
    return LoopActivityController::get().getEndTime();
}

// The cycle's end closes the whole frame.
void CyclePayFeedbackView::onTimeUp() {
    // Closes the frame around this page by its name. The short delay keeps the frame from being
    // closed inside this very call.
    game().timer().delayCallback(CLOSE_DELAY_SECONDS, {whileOpen(), [] { game().ui().close("PayFeedbackView"); }});
}
