/*
 * Registers the quiz's controller and its windows, with the question and task windows at HUD order
 * and the rank list and result as modal windows, the result at tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/exam/view/ExamResultViews.h"
#include "zelgame/exam/view/ExamTaskView.h"
#include "zelgame/exam/view/ExamView.h"

void defineExamModule(ModuleRow& row) {
    constexpr ViewListEntry TRACE{.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true};
    row.controller<ExamController>();
    row.view<ExamView>({.order = UIDefine::UI_ORDER_HUD});
    row.view<ExamTaskView>(TRACE);
    row.view<ExamRanklistView>({.style = UIDefine::MODAL});
    row.view<ExamResultView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
