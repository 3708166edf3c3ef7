/*
 * Draws the page from three sources: the world boss table gives the periods, the hall's schedule
 * tells whether each is waiting, running or over, and the server's info packet gives the boss's
 * life. Opening the page asks for a new packet, and each change of packet or schedule redraws
 * everything through refresh. The period on the right is chosen by shownPeriod, which the list on
 * the left also uses to mark its entry.
 */
#include "zelgame/worldBoss/view/WorldBossView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/award.h"
#include "schema/worldboss.h"
#include "texts/worldBoss.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/worldBoss/WorldBossController.h"
#include "zelgame/worldBoss/WorldBossEvents.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"
#include "zelgame/worldBoss/view/WorldBossLooks.h"

namespace {

constexpr auto RUNNING_COLOUR = engine::Color::hex(0x10A05D);
constexpr auto OVER_COLOUR = engine::Color::hex(0x8C8C8C);
constexpr auto WAITING_COLOUR = engine::Color::hex(0xE8D9B5);

PlayHallModel& schedule() {
    return PlayHallController::getModel();
}

const WorldBossModel& periods() {
    return WorldBossController::getModel();
}

bool hasFallen(const WorldBossRow& period) {
    return periods().hasFallenIn(period.id);
}

// The fallen state is tested first because it holds only while the period runs: with the two tests
// swapped, a fallen boss would read as running.
std::string stateText(const WorldBossRow& period) {
    if (hasFallen(period)) return lang(text::WorldBossFallen);
    if (schedule().checkIsActivityIng(period.id)) return lang(text::WorldBossRunning);
    if (schedule().checkIsActivityEnd(period.id)) return lang(text::WorldBossPeriodOver);
    return schedule().getOpenTips(period.id);
}

// Follows the cases of stateText: a running period whose boss has fallen takes the colour of one
// that is over, and what is neither running nor over is waiting.
engine::Color stateColour(const WorldBossRow& period) {
    if (schedule().checkIsActivityIng(period.id) && !hasFallen(period)) return RUNNING_COLOUR;
    return schedule().checkIsActivityEnd(period.id) || hasFallen(period) ? OVER_COLOUR : WAITING_COLOUR;
}

// A period from 12:00 to 12:30 gives "12:00-12:30".
std::string windowText(int activityId) {
    return Time::formatDate("%H:%M", schedule().getOpenTimestamp(activityId)) + "-" +
           Time::formatDate("%H:%M", schedule().getEndTimestamp(activityId));
}

}  // namespace

void WorldBossView::bindAllEvents() {
    bindEvent(_ui.wt.wtRight.btnGo, [] {
        WorldBossController::get().csEnterWorldBoss();
        // The same test as in csEnterWorldBoss: when that one refuses, the window stays open
        // behind its message. When a period runs, the window closes at once, without waiting for
        // the server's answer.
        if (periods().isAnyPeriodRunning()) game().ui().close<BossFamilyMainView>();
    });
    bindEvent(_ui.wt.wtRight.btnHelp, [this] {
        TipController::get().showHelp(lang(text::WorldBossRules), _ui.wt.wtRight.btnHelp->getScreenCenter());
    });
}

void WorldBossView::addAllGlobalEventHandler() {
    // Both events are needed, since the life comes with the packet and the state of a period with
    // the hall's schedule.
    addGlobalEventHandler<Event::WorldBossInfoUpdate, Event::DailyActivityUpdate>(&WorldBossView::refresh);
}

void WorldBossView::active() {
    WorldBossController::get().csWorldBossInfo();
    // Draws at once with what the model already holds; the answer to the request redraws the page
    // through the info event.
    refresh();
}

void WorldBossView::deactive() {
    _countdown.stop();
}

Ptr<const WorldBossRow> WorldBossView::shownPeriod() const {
    if (const auto named = periods().getPeriod()) return named;
    const auto& rows = ConfigManager::getWorldBossConfig();
    // The first row that is not over is the running or the next one only as long as the table is
    // in the order of the day.
    const auto open =
        std::ranges::find_if(rows, [](const WorldBossRow& row) { return !schedule().checkIsActivityEnd(row.id); });
    if (open != rows.end()) return &*open;
    // When every period is over the last one stays on show; only an empty table gives null.
    return rows.empty() ? nullptr : &*std::prev(rows.end());
}

void WorldBossView::refresh() {
    drawPeriods();
    const auto period = shownPeriod();
    // Visibility is set before the early return, so that no earlier boss stays on the screen when
    // there is no period.
    _ui.wt.wtRight->setVisible(period != nullptr);
    if (!period) return;
    drawBoss(*period);
    startCountdown(*period);
}

void WorldBossView::drawPeriods() {
    const auto shown = shownPeriod();
    const auto& rows = ConfigManager::getWorldBossConfig();
    auto& places = _ui.wt.wtLeft.wtPeriod;
    // The layout fixes the number of places. With three places and two rows, indexes 0 and 1 are
    // filled and index 2 is hidden; rows beyond the places are not drawn.
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto& place = places.at(index);
        const bool has = static_cast<int>(index) < rows.size();
        place->setVisible(has);
        if (!has) continue;
        const WorldBossRow& period = *std::next(rows.begin(), static_cast<std::ptrdiff_t>(index));
        place.labName->setText(WorldBossLooks::nameOf(period.boss_tid));
        place.labTime->setText(windowText(period.id));
        place.imgHead->setPictureName(WorldBossLooks::headOf(period.boss_tid));
        place.labState->setText(stateText(period));
        place.labState->setTextColor(stateColour(period));
        place.img9->setVisible(shown && shown->id == period.id);
    }
    // all_of also holds for an empty table, so the tip shows then too.
    const bool allOver =
        std::ranges::all_of(rows, [](const WorldBossRow& row) { return schedule().checkIsActivityEnd(row.id); });
    _ui.wt.wtLeft.labTip->setText(allOver ? lang(text::WorldBossAllOver) : std::string());
}

void WorldBossView::drawBoss(const WorldBossRow& period) {
    auto& right = _ui.wt.wtRight;
    // The picture goes by the period's id and not by the boss, so each period needs a file of its
    // own.
    right.wtStage.imgBg->setPictureName(fmt::format("jpg/worldboss/{}.jpg", period.id));
    right.wtStage.labBossName->setText(WorldBossLooks::nameOf(period.boss_tid));
    right.wtStage.labBossLevel->setText(WorldBossLooks::levelOf(period.boss_tid));
    right.wtStage.labFallen->setVisible(hasFallen(period));
    right.wtStage.labFallen->setText(lang(text::WorldBossFallen));

    const auto& info = periods().getInfo();
    // The packet's life belongs to the period it names; any other period shows a full bar. With 1
    // point left of 3000 the share is 0.03 percent, which is rounded up to 1.
    const int percent = info.activity_id == period.id ? WorldBossLooks::lifePercent(info) : WorldBossLooks::FULL_LIFE;
    right.hpBar->setValue(percent, WorldBossLooks::FULL_LIFE);
    right.labHp->setText(lang(text::WorldBossLife, percent));

    right.labAwards->setText(lang(text::WorldBossAwardsTitle));
    right.rlDesc->setText(schedule().getActivityDesc(period.id));
    const auto award = ConfigManager::getAwardInfo(period.award);
    // A missing award row is passed on as an empty list rather than skipped.
    AwardCells::show(right.awardRow, award ? award->index : std::vector<RewardRecord>{});
    // Only the schedule counts here, so a fallen boss does not grey the button while its period
    // lasts.
    right.btnGo->setGrayEnabled(!schedule().checkIsActivityIng(period.id));
}

void WorldBossView::startCountdown(const WorldBossRow& period) {
    auto& label = *_ui.wt.wtRight.labCountdown;
    if (!schedule().checkIsActivityIng(period.id)) {
        // Stopped before the text is set, or a later tick would overwrite it.
        _countdown.stop();
        label.setText(schedule().checkIsActivityEnd(period.id) ? lang(text::WorldBossPeriodOver)
                                                               : schedule().getOpenTips(period.id));
        return;
    }
    // The end comes from the hall's schedule for the period shown, which need not be the one the
    // packet names.
    _countdown.start(schedule().getEndTimestamp(period.id), [this](std::int64_t left) {
        _ui.wt.wtRight.labCountdown->setText(
            lang(text::WorldBossEndsIn, Time::getHMSByTime2(static_cast<double>(left))));
    });
}
