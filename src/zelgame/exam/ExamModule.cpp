#include "core/mvc/ModuleRow.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"

void defineExamModule(ModuleRow& row) {
    row.controller<ExamController>();
}
