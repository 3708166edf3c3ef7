/*
 * Connects the daily rebate page to the recharge feedback's model and controller. The amount, rows
 * and refresh flag come from the model, claims go out through the controller, and the model's
 * events bring the redraw.
 */
#include "zelgame/payfeedback/view/AccPayFeedbackView.h"

#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/PayFeedbackEvents.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"

namespace {

PayFeedbackModel& accPayModel() {
    return PayFeedbackController::getModel();
}

}  // namespace

void AccPayFeedbackView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::AccpayFeedbackDataInit>([this] {
        refreshPayNum();
        refreshList();
    });
    // A claim leaves today's payment as it was, so only the list is redrawn.
    addGlobalEventHandler<Event::AccPayFeedbackAfterGetAward>(&AccPayFeedbackView::refreshList);
}

std::int64_t AccPayFeedbackView::paidToday() const {
    return accPayModel().getAPRTodayMyPayNum();
}

std::vector<AccPayRebateListRow> AccPayFeedbackView::rows() const {
    return accPayModel().getAccPayRebateListData();
}

// The flag is kept in the model and not in the view, so it outlasts a closed page.
bool AccPayFeedbackView::needsRebuild() const {
    return accPayModel().isAPRNeedRefresh();
}

void AccPayFeedbackView::setRebuilt() const {
    accPayModel().setAPRAlreadyRefresh();
}

void AccPayFeedbackView::askRebuild() const {
    accPayModel().setAPRNeedRefresh();
}

void AccPayFeedbackView::claim(int id) const {
    PayFeedbackController::get().csCyclePayFeedbackAward(id);
}

// The end belongs to the running loop activity; the rebate's own model stores none.
std::optional<std::int64_t> AccPayFeedbackView::endTime() const {
    return LoopActivityController::get().getEndTime();
}
