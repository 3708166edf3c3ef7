/*
 * Shows one warning at a time by making visible just the part of the panel that fits the record's
 * type. Both ways in, active() and the update event, first call stopAll() and then show(), which
 * starts a countdown or, for the poison warning, an endless blink. When a countdown ends, the view
 * calls back, closes, and reopens with the poison warning if the player stands in poison. Each
 * update also moves the banner aside from the HUD's target panel.
 */
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"

#include <string>
#include <utility>

#include "core/GameMode.h"
#include "platform/engine/action/Action.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

using namespace engine::action;

// Compared with the record's plain int warningType, so the numbers must stay in step with whoever
// fills the record. A value outside 1 to 9 shows no part of the panel.
enum Type {
    POISON_MINUTES = 1,
    POISON_SECONDS = 2,
    IN_POISON = 3,
    POSITION_EXPOSED = 4,
    ROYALE_ENDS = 5,
    DEATH_COUNTDOWN = 6,
    BOXES_REFRESHED = 7,
    MATCH_BEGINS = 8,
    MATCH_ENDS = 9,
};

constexpr int DEFAULT_SECONDS = 3;
// Half a blink: the fade out and the fade in take 0.5 seconds each.
constexpr double BLINK_HALF = 0.5;
/// Between the target's panel and a banner moved beside it.
constexpr float BESIDE_THE_TARGET = 8;

}  // namespace

void PeakCompetitionWarningView::onCreate() {
    _ui.imgBlack->setParam("scale_disabled", "1");
    enableUpdate(true);
}

void PeakCompetitionWarningView::onUpdate(double /*seconds*/) {
    keepClearOfTheTarget();
}

// The banner stands at the top's middle, where the HUD shows the chosen target, whose health is what a fighter
// watches as a knockout's last seconds are counted: while the target shows, the banner moves right, beside it.
void PeakCompetitionWarningView::keepClearOfTheTarget() {
    const auto panel = _ui.conPanel.get();
    const float shifted = panel->getBox().offset.x;
    engine::Rect laidOut = panel->getDerivedRect();
    // The measured box includes the shift given earlier, so it is taken off to get the original
    // place. Without this a moved banner would no longer meet the target, jump back, and meet it
    // again at the next update.
    laidOut.x -= shifted;
    float shift = 0;
    const auto hud = game().ui().getOpenedUI<HudTopCenterView>();
    if (const auto target = hud ? hud->shownTargetPanel() : nullptr) {
        const engine::Rect beside = target->getDerivedRect();
        // With the banner laid out at x 400 and the target reaching to 550, the shift is 550 + 8 -
        // 400 = 158. At the next update the banner measures 558, less 158 gives 400, and the same
        // shift comes out.
        if (laidOut.intersects(beside)) shift = beside.right() + BESIDE_THE_TARGET - laidOut.x;
    }
    // Only the horizontal offset is changed, and only when it differs, so a resting banner is not
    // set again at every update.
    if (shift != shifted) panel->setOffset({shift, panel->getBox().offset.y});
}

void PeakCompetitionWarningView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePeakCompetitionWarningView>(
        [this](const Event::UpdatePeakCompetitionWarningView& event) {
            // An event without a record leaves the present warning running.
            if (!event.record) return;
            stopAll();
            show(*event.record);
        });
}

void PeakCompetitionWarningView::active(const PeakWarningRecord& record) {
    stopAll();
    show(record);
}

void PeakCompetitionWarningView::deactive() {
    stopAll();
}

void PeakCompetitionWarningView::show(const PeakWarningRecord& record) {
    // Kept before the countdown starts, since timeLabel() and end() read the type and the callback
    // from it.
    _record = record;
    const int type = record.warningType;
    const auto& panel = _ui.conPanel;
    const bool isPoisonChange = type == POISON_MINUTES || type == POISON_SECONDS;
    panel.conPoisonCircleChangeWarning->setVisible(isPoisonChange);
    panel.conPoisonCircleChangeWarning.conMinute->setVisible(type == POISON_MINUTES);
    panel.conPoisonCircleChangeWarning.conSecond->setVisible(type == POISON_SECONDS);
    panel.conInDrugClicleWarning->setVisible(type == IN_POISON);
    panel.conPositionExpose->setVisible(type == POSITION_EXPOSED);
    panel.conMultiEndCountDown->setVisible(type == ROYALE_ENDS);
    panel.conDeathCountDown->setVisible(type == DEATH_COUNTDOWN);
    panel.conBoxRefresh->setVisible(type == BOXES_REFRESHED);
    panel.conBeginCountDown->setVisible(type == MATCH_BEGINS);
    panel.conSingleEndCountDown->setVisible(type == MATCH_ENDS);
    _ui.imgBlack->setVisible(type == DEATH_COUNTDOWN);
    if (type == POISON_MINUTES)
        panel.conPoisonCircleChangeWarning.conMinute.lblMinute->setText(std::to_string(record.timeCount));
    if (type == POISON_SECONDS)
        panel.conPoisonCircleChangeWarning.conSecond.lblSecone->setText(std::to_string(record.timeCount));
    if (type == IN_POISON) {
        // Blinks for as long as it shows, with no end of its own.
        panel->runAction(repeatForever(sequence({fadeTo(BLINK_HALF, 0), fadeTo(BLINK_HALF, 255)})));
        // No countdown is started, so end() is never reached from here; the blink lasts until
        // another warning or deactive() calls stopAll().
        return;
    }
    _countdown.start(
        record.viewExistTime.value_or(DEFAULT_SECONDS),
        [this](std::int64_t left) {
            // Types without a label of their own, such as the refreshed boxes, are still timed but
            // show no number.
            if (const auto label = timeLabel()) label->setText(std::to_string(left));
        },
        [this] { end(); });
}

void PeakCompetitionWarningView::stopAll() {
    _countdown.stop();
    _ui.conPanel->stopAllActions();
    // The blink may be stopped halfway through a fade, so full opacity is restored for the next
    // warning.
    _ui.conPanel->setOpacity(255);
    _ui.conPanel->setVisible(true);
}

Ptr<zel::Label> PeakCompetitionWarningView::timeLabel() const {
    const auto& panel = _ui.conPanel;
    switch (_record.warningType) {
        case ROYALE_ENDS: return panel.conMultiEndCountDown.lblTime;
        case DEATH_COUNTDOWN: return panel.conDeathCountDown.lblTime;
        case MATCH_BEGINS: return panel.conBeginCountDown.lblTime;
        case MATCH_ENDS: return panel.conSingleEndCountDown.lblTime;
        default: return {};
    }
}

void PeakCompetitionWarningView::end() {
    // The callback is taken out of the record before it runs, so it cannot run a second time.
    if (auto callBack = std::exchange(_record.callBack, {})) callBack();
    close();
    // A timed warning may have replaced the poison one, so that one is opened again after the
    // close if it still applies.
    if (MainPlayerStateUtil::getPlayerIsInPoison()) {
        PeakCompetitionController::get().openPeakCompetitionWarningView({.warningType = IN_POISON});
    }
}
