/*
 * Registers the recharge feedback's controller with its protocol, the frame as a modal view, and
 * the daily rebate page with no options of its own.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PayFeedbackProtocol.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/payfeedback/view/AccPayFeedbackView.h"
#include "zelgame/payfeedback/view/PayFeedbackView.h"

void definePayFeedbackModule(ModuleRow& row) {
    row.controller<PayFeedbackController>().protocol<PayFeedbackProtocol>();
    row.view<PayFeedbackView>({.style = UIDefine::MODAL});
    row.view<AccPayFeedbackView>();
}
