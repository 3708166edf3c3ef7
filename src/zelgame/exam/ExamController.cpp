/*
 * Ties the quiz's model and windows to events from the rest of the game. Notices and map changes
 * can only reset the model, while a settlement swaps the question window for the result window. A
 * return to login uses initData, which restores more fields than reset does.
 */
#include "zelgame/exam/ExamController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/exam/ExamEvents.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/exam/view/ExamResultViews.h"
#include "zelgame/exam/view/ExamView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

void ExamController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateActivityNotice>([] {
        if (!PlayHallController::getModel().checkIsActivityIng(ActivityId)) getModel().reset();
    });
    addGlobalEventHandler<Event::MapChange>([] {
        if (!MapTypeUtil::isInExam()) getModel().reset();
    });
    addGlobalEventHandler<Event::ExamSettled>(&ExamController::onSettled);
}

void ExamController::openEnter() {
    if (!game().ui().isOpened<ExamView>()) game().ui().open<ExamView>();
}

void ExamController::backLogin() {
    getModel().initData();
}

void ExamController::onSettled() {
    UI& ui = game().ui();
    // A player without the question window open gets no result window.
    if (!ui.isOpened<ExamView>()) return;
    ui.close<ExamView>();
    ui.open<ExamResultView>();
}
