/*
 * Shows the main player's war buffs as rows and counts all of them down on one shared timer. Each
 * buff event, like opening the panel, rebuilds everything: refresh drops the old countdowns and
 * resets the list, whose item-add event then sends each row through onRowAdd to fillRow. Running
 * rows are entered in _countdowns, which onSecond works through. That map holds handles to list
 * rows, so it must be emptied before the list is reset.
 */
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/buff_data.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/model/vo/BuffVo.h"

namespace {

constexpr double FULL_BAR = 100;
// The buff table gives durations in milliseconds, while server time and countdowns are in seconds.
constexpr double MILLISECONDS = 1000;
constexpr double COUNTDOWN_STEP = 1;

}  // namespace

// With 15 of 60 seconds left the fill is 25. With 90 of 60 it would be 150 and is held at 100, and
// time already past gives 0. The early return avoids dividing by zero.
double PeakCompetitionBuffs::fillOf(std::int64_t secondsLeft, double durationSeconds) {
    if (durationSeconds <= 0) return 0;
    return std::clamp(static_cast<double>(secondsLeft) / durationSeconds * FULL_BAR, 0.0, FULL_BAR);
}

void PeakCompetitionBuffListView::bindAllEvents() {
    bindEvent(_ui.pgvBuffItemList, zel::ItemAdd, &PeakCompetitionBuffListView::onRowAdd);
}

void PeakCompetitionBuffListView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MainPlayerBuffInit, Event::MainPlayerBuffAdd, Event::MainPlayerBuffRemove>(
        &PeakCompetitionBuffListView::refresh);
}

void PeakCompetitionBuffListView::active() {
    refresh();
}

void PeakCompetitionBuffListView::deactive() {
    stopCountdowns();
}

// Timer and map go together, so no tick can reach rows of a list that has been reset.
void PeakCompetitionBuffListView::stopCountdowns() {
    clearTimer();
    _countdowns.clear();
}

void PeakCompetitionBuffListView::refresh() {
    stopCountdowns();
    _ui.pgvBuffItemList->reset(std::ssize(MainPlayData::get().getWarBuffList()));
    setTimer(COUNTDOWN_STEP, &PeakCompetitionBuffListView::onSecond);
}

void PeakCompetitionBuffListView::onRowAdd(const zel::ItemEvent& event) {
    const auto buffs = MainPlayData::get().getWarBuffList();
    // The buff that came last is listed first.
    const auto at = std::ssize(buffs) - 1 - event.index;
    // With three buffs, index 0 reads entry 2. The buff list is fetched anew for each row, so the
    // range check covers a list that has shrunk since the reset.
    const Row row{event.item};
    row->setVisible(false);
    if (at < 0 || at >= std::ssize(buffs)) return;
    fillRow(row, buffs[at]->buffId, buffs[at]->activeTime);
}

void PeakCompetitionBuffListView::fillRow(const Row& row, int buffId, std::int64_t activeTime) {
    const auto data = ConfigManager::getBuffData(buffId);
    if (!data || data->time <= 0) {
        log_warn("war buff {} has no buff_data row with a duration; its row stays hidden", buffId);
        return;
    }
    const double duration = data->time / MILLISECONDS;
    const std::int64_t secondsLeft = activeTime - GameData::get().getServerTime();
    row->setVisible(true);
    row.imgIcon->setPictureName(fmt::format("icons/buff/{}.png", data->icons));
    row.labName->setText(data->name);
    row.labEffect->setText(data->content);
    const bool running = secondsLeft != 0;
    row.pbBuff->setVisible(running);
    row.lblTime->setVisible(running);
    if (!running) return;
    // This must come before animateTo, whose running time is worked out from the bar's value: 15
    // of 30 seconds left gives 50, and 50 / 100 * 30 runs for 15 seconds.
    row.pbBuff->jumpToValue(PeakCompetitionBuffs::fillOf(secondsLeft, duration));
    // One full bar per duration, so that it empties when the buff ends.
    row.pbBuff->animateTo(0, std::max(0.0, row.pbBuff->getValue() / FULL_BAR * duration));
    showSecondsLeft(row, secondsLeft);
    _countdowns.insert_or_assign(buffId, Countdown{row, secondsLeft});
}

void PeakCompetitionBuffListView::showSecondsLeft(const Row& row, std::int64_t secondsLeft) {
    row.lblTime->setText(lang(text::SecondsN, secondsLeft));
}

void PeakCompetitionBuffListView::onSecond() {
    for (auto& [buffId, countdown] : _countdowns) {
        showSecondsLeft(countdown.row, --countdown.secondsLeft);
        // A renewed buff outlasts its bar: with 90 seconds left of a 60-second duration the bar
        // runs for 60, then bar and label go while the row stays until the count reaches zero.
        if (!countdown.row.pbBuff->isAnimating()) {
            countdown.row.pbBuff->setVisible(false);
            countdown.row.lblTime->setVisible(false);
        }
        if (countdown.secondsLeft <= 0) countdown.row->setVisible(false);
    }
    // Finished entries are removed after the loop, because erasing inside it would invalidate the
    // iterator in use.
    std::erase_if(_countdowns, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}
