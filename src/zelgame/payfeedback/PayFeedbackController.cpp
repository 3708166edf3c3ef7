/*
 * Opens the recharge feedback frame and carries the daily rebate's traffic between the server and
 * the model. A claim takes a latch for its row, is sent, and frees the latch when the answer
 * arrives; the model then updates the entry and tells the views.
 */
#include "zelgame/payfeedback/PayFeedbackController.h"

#include <algorithm>

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PayFeedbackProtocol.h"
#include "texts/common.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"
#include "zelgame/payfeedback/view/PayFeedbackView.h"
#include "zelgame/tip/TipController.h"

void PayFeedbackController::backLogin() {
    getModel().clearData();
}

bool PayFeedbackController::isOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::PayFeedback) &&
           LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeAccPay);
}

void PayFeedbackController::openAt(std::optional<int> tab) {
    const TabList tabs = PayFeedbackDefine::TabList();
    // A tab without an `openLimit` counts as open. The daily rebate's limit is always false, so a
    // call without a tab always finds one; the tip is for a named tab that is closed or unknown.
    const auto isOffered = [&](const TabListEntry& entry) {
        return (!tab || entry.id == *tab) && !(entry.openLimit && entry.openLimit());
    };
    const auto found = std::ranges::find_if(tabs, isOffered);
    if (found == tabs.end()) return TipController::get().showMsgOnNode(lang(text::ActivityUnavailable));
    game().ui().open<PayFeedbackView>(found->id);
}

// A refused claim frees the rows again, as a resume and a return to login do.
PayFeedbackController::PayFeedbackController() {
    guardRequests(_claims, {CS_CYCLE_PAY_FEEDBACK_AWARD::ID});
}

void PayFeedbackController::csCyclePayFeedbackAward(int id) {
    // A second press on a row whose claim is still unanswered sends nothing.
    if (!_claims.take(id)) return;
    sendNetMsg(CS_CYCLE_PAY_FEEDBACK_AWARD{.id = id});
}

void PayFeedbackController::onSCCyclePayFeedback(const SC_CYCLE_PAY_FEEDBACK& packet) {
    getModel().initAccPayFeedbackData(packet.today_pay, packet.rows);
}

void PayFeedbackController::onSCCyclePayFeedbackAward(const SC_CYCLE_PAY_FEEDBACK_AWARD& packet) {
    // Freed whatever the result, so a failed claim can be tried again, and freed before the
    // model's events make the views redraw.
    _claims.release(packet.id);
    getModel().afterAccPayRebateGetAward(packet.id, packet.result);
}
