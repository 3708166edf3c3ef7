/*
 * Ties the controller, protocol and view of the cycle pay rebate into one module row, under a name
 * unlike the classes' own.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"
#include "zelgame/cyclePayFeedback/view/CyclePayFeedbackView.h"

void defineAccPayFeedbackModule(ModuleRow& row) {
    row.controller<CyclePayFeedbackController>().protocol<CyclePayFeedbackProtocol>();
    row.view<CyclePayFeedbackView>();
}
