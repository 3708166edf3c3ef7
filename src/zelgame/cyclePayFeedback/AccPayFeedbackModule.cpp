#include "core/mvc/ModuleRow.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"

void defineAccPayFeedbackModule(ModuleRow& row) {
    row.controller<CyclePayFeedbackController>();
}
