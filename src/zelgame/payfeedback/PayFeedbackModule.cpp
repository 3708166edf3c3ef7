#include "core/mvc/ModuleRow.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"

void definePayFeedbackModule(ModuleRow& row) {
    row.controller<PayFeedbackController>();
}
