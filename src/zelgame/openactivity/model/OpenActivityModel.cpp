/*
 * Decides when the activities are open and sums up their red dots, and keeps a one-second timer
 * that ends them. The open rules combine the function switch with the server's open-day count.
 * Once the opening days have passed, a tick tells the HUD, stops the timer and closes the window;
 * reset also stops the timer before it empties the records.
 */
#include "zelgame/openactivity/model/OpenActivityModel.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

bool OpenActivityModel::isOpenActivityPromtRankOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::OpenActivityPromtRank) &&
           GameData::get().getOpenDays() <= OpenActivityDefine::RankActivityLastDay;
}

// Day 0 reads as 1 and day 12 as 8, so the result can serve as a day number even outside the
// period.
int OpenActivityModel::getCelebrateOpenDay() const {
    return std::clamp(GameData::get().getOpenDays(), 1, OpenActivityDefine::RankActivityLastDay);
}

// First the red dot, then whether the activities are open. Leaving early while closed keeps claim
// states still held in the records from lighting the dot. A tab without a red-dot function is
// skipped.
std::pair<bool, bool> OpenActivityModel::isHaveAwardOnOpenActivity() const {
    if (!OpenActivityController::get().isOpen()) return {false, false};
    const auto tabs = OpenActivityDefine::TabList();
    const bool red =
        std::ranges::any_of(tabs, [](const TabListEntry& tab) { return tab.showRedDot && tab.showRedDot(); });
    return {red, true};
}

// An open function is not enough: the record must hold rows too.
bool OpenActivityModel::isOpenOnXFFB() const {
    return FuncOpenController::get().isFuncOpen(FuncId::XFFeedback) && _xfFeedbackData.hasRows();
}

void OpenActivityModel::startTimer() {
    if (_timer != 0) return;
    _timer = game().timer().setTimer(1, {_timerOwner, [this] { onSecond(); }});
}

// At the midnight that ends the seventh day the pages close within a second.
void OpenActivityModel::onSecond() {
    // While the function is shut the tick does nothing, but the timer runs on.
    if (!FuncOpenController::get().isFuncOpen(FuncId::OpenActivity)) return;
    if (GameData::get().getOpenDays() <= OpenActivityDefine::TotalActivityDays) return;
    fireGlobalEvent(Event::OpenActivityEnterIconRed{});
    // Stopping the timer here makes this happen once; otherwise the event would go out every
    // second from the eighth day on.
    dtor();
    if (game().ui().isOpened("OpenActivityView")) game().ui().close("OpenActivityView");
}

// Setting the id back to 0 lets startTimer set a new timer and makes a second call harmless.
void OpenActivityModel::dtor() {
    if (_timer == 0) return;
    game().timer().killTimer(_timer);
    _timer = 0;
}

void OpenActivityModel::reset() {
    dtor();
    // A fresh record runs its constructor again, so it starts with an empty panel for each type in
    // the table.
    _rankActivities = {};
    _firstPayGroupData = {};
    _accPayRebateData = {};
    _levyInMessData = {};
    _sevenDayTargetData = {};
    _xfFeedbackData = {};
    _sevenDaysPayData = {};
}
