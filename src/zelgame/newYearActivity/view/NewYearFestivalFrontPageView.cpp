/*
 * Shows the festival's slogan and leads the player out to hunting. active() keeps the page data,
 * whose theme type picks the slogan and later tells goHunting() which window to close.
 */
#include "zelgame/newYearActivity/view/NewYearFestivalFrontPageView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalPageLooks.h"
#include "zelgame/task/topics/TaskAutoDo.h"

void NewYearFestivalFrontPageView::bindAllEvents() {
    bindEvent(_ui.btnGoKill, &NewYearFestivalFrontPageView::goHunting);
    bindEvent(_ui.btnClose, [] { game().ui().close<FestivalActivityView>(); });
}

void NewYearFestivalFrontPageView::active(const FestivalPageData& data) {
    _data = data;
    FestivalPageLooks::showSlogan(_ui.wt2.img10, data.themeType, FestivalPageLooks::FRONT_SLOGAN);
}

void NewYearFestivalFrontPageView::goHunting() {
    TaskAutoDo::gotoHook();
    // Closes by the theme kept in active(), whereas the close button closes FestivalActivityView
    // directly.
    NewYearActivityController::get().closeNewYearActivityView(_data.themeType);
}
