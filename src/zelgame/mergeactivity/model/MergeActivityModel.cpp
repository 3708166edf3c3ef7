/*
 * Holds what the tabs share: the reset of their records, the one-second tick, the time left and
 * the summary red dot. The tick takes the merge day from GameData and turns it into events. The
 * time left is counted to the end time in the buying record, so it means something only after
 * initMergeBuyingInfo has run.
 */
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/base/PerRun.h"
#include "core/ui/UI.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"

namespace {

constexpr double TICK_SECONDS = 1;
constexpr auto MERGE_WINDOW = "MergeActivityView";

}  // namespace

MergeActivityModel::~MergeActivityModel() {
    stopTimer();
}

void MergeActivityModel::reset() {
    stopTimer();
    // Back to empty, not false: a flag left at true would make a tick of the next session fire
    // MergeInvestResetTabs.
    _startCheckInvestLimit.reset();
    _mergeBuyingData = {};
    _mergeLoginData = {};
    _mergeDoublePayData = {};
    _mergePayData = {};
    _mergeConsumeData = {};
    _mergeInvestData = {};
    _mergeTerritoryData = {};
    _mergeGirlExchange = {};
}

void MergeActivityModel::startTimer() {
    // A second start would overwrite the id of the running timer, and stopTimer could then no
    // longer kill it.
    if (_tickTimer != 0) return;
    log_debug("MergeActivityModel startTimer");
    _tickTimer = game().timer().setTimer(TICK_SECONDS, {this, [this] { onSecond(); }});
}

void MergeActivityModel::stopTimer() {
    if (_tickTimer == 0) return;
    // The id is zeroed before killTimer is entered, so a later startTimer can set a new timer.
    game().timer().killTimer(std::exchange(_tickTimer, 0));
}

void MergeActivityModel::onSecond() {
    if (!findRunObject(TYPE_ID<FuncOpenController>)) return;
    if (!FuncOpenController::get().isFuncOpen(FuncId::MergeActivity)) return;
    const int day = GameData::get().getMergeDays();
    // Day 0 ends only this second's work; the timer runs on and looks again.
    if (day == 0) return;
    if (day > MergeActivityDefine::TotalActivityDays) {
        fireGlobalEvent(Event::MergeActivityEnd{});
        // With the timer stopped the end is announced once, not every second.
        stopTimer();
        game().ui().close(MERGE_WINDOW);
        MergePayRebateController::get().closeEnter();
        return;
    }
    // The flag has three states. It becomes true only on a tick within the offer days, and the
    // first tick after them fires the event and sets it to false. When the first tick already
    // falls after the offer it is still empty, and nothing fires.
    if (day <= MergeActivityDefine::MergeInvestInvestDays) {
        _startCheckInvestLimit = true;
    } else if (_startCheckInvestLimit == true) {
        fireGlobalEvent(Event::MergeInvestResetTabs{});
        _startCheckInvestLimit = false;
    }
}

std::array<std::int64_t, 4> MergeActivityModel::getMergeActivityLeftDays() const {
    const auto left =
        Time::getDHMSByTime(static_cast<double>(getMergeActivityEndTime() - GameData::get().getServerTime()));
    return {left.days, left.hours, left.minutes, static_cast<std::int64_t>(left.seconds)};
}

bool MergeActivityModel::isHaveRedOnMergeActivityFunc() const {
    if (!MergeActivityController::get().isOpen()) return false;
    const TabList tabs = MergeActivityDefine::TabList();
    // A tab without a `showRedDot` function counts as having no dot, and the search stops at the
    // first tab that has one.
    return std::ranges::any_of(tabs, [](const TabListEntry& tab) { return tab.showRedDot && tab.showRedDot(); });
}
