/*
 * Shows the current stage and the player's status as they were at the last refresh, together with
 * a running countdown. Opening the panel and the UpdatePrepareTraceView event both go through
 * refresh, which copies stage and status from the model, redraws the labels and starts the
 * countdown to the stage's end. The countdown's ticks write the time and may ask for the begin
 * banner. Experience and box events start flights that run on the scene's effect layer, so
 * deactive stops them along with the countdown.
 */
#include "zelgame/peakCompetition/view/trace/PeakCompetitionStageTraceView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/peakCompetition.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace Define = PeakCompetitionDefine;

/// The knockout's begin banner, asked for when this many seconds are left.
constexpr int BEGIN_BANNER_SECONDS = 5;
// The warningType that the begin banner is opened with.
constexpr int BEGIN_BANNER_WARNING = 8;

PeakCompetitionModel& model() {
    return PeakCompetitionController::getModel();
}

}  // namespace

std::int64_t PeakCompetitionStageTraceView::gainedExp() {
    return model().getGainedExpVal();
}

void PeakCompetitionStageTraceView::bindAllEvents() {
    const auto& body = _ui.conTrace;
    bindEvent(body.btnHide, [this] { _fold.setExpanded(false); });
    bindEvent(_ui.conOpen, [this] { _fold.setExpanded(true); });
    bindEvent(body.btnQuit, [] { PeakCompetitionController::get().requestQuitWar(); });
    bindEvent(body.btnRule, [this] {
        TipController::get().showHelp(lang(text::PeakStageRule), _ui.conTrace.btnRule->getScreenCenter());
    });
    bindEvent(body.btnRank, &PeakCompetitionStageTraceView::openRank);
    bindEvent(body.btnBoxAward, [] { PeakCompetitionController::get().openPeakCompetitionBoxAwardView(); });
    bindEvent(body.btnCombatAward, [] { PeakCompetitionController::get().openPeakCompetitionAwardView(); });
}

void PeakCompetitionStageTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePeakCompetitionExpGain>([this] { _exp.flyIn(); });
    addGlobalEventHandler<Event::UpdatePrepareTraceView>(&PeakCompetitionStageTraceView::refresh);
    // No event type is named here: it follows from the parameter of onBoxesRefreshed, so changing
    // that parameter changes the event listened to.
    addGlobalEventHandler(&PeakCompetitionStageTraceView::onBoxesRefreshed);
}

void PeakCompetitionStageTraceView::active() {
    refresh();
}

void PeakCompetitionStageTraceView::deactive() {
    _countdown.stop();
    _exp.stop();
    // The dots are found by name on the shared effect layer and belong to no member of this panel,
    // hence the free function.
    PeakLightDots::stop();
}

// Writes the total at once and makes it the base of the next rise. If the label shows 100, the
// model already holds 150 and icons are still in flight, a refresh writes 150 and the landing then
// shows no "+50".
void PeakCompetitionStageTraceView::refresh() {
    _exp.show(model().getGainedExpVal());
    _currentStage = model().getCurrentStage();
    _status = model().getMyStatus();
    // draw reads _currentStage and _status, so both must be set before it.
    draw();
    _countdown.startUntil(model().getStageEndTime(), [this](std::int64_t left) { showSecondsLeft(left); }, {},
                          {.lowersFirst = true, .waitsAtZero = true});
}

void PeakCompetitionStageTraceView::draw() {
    const auto& body = _ui.conTrace;
    // The two tests are separate: when neither stage kind holds, the title keeps its earlier text.
    if (model().getIsInProgressStage()) body.conTitle.lblTitle->setText(lang(text::PeakStageRunningTitle));
    if (model().getIsPrepareStage()) body.conTitle.lblTitle->setText(lang(text::PeakStagePreparingTitle));
    // onBoxesRefreshed relies on this visibility too: with a status other than 0 there is no
    // button for the dots to fly to.
    body.btnBoxAward->setVisible(_status == 0);
    body.rlblCurrentStage->setText(Define::stageDesc(_currentStage));
    // The next stage is taken to be the current number plus one, so the stage numbers have to
    // follow one another in playing order.
    body.rlblNextStage->setText(Define::stageDesc(_currentStage + 1));
    body.rlblMyStatus->setText(Define::myStatusDesc(_status));
}

void PeakCompetitionStageTraceView::showSecondsLeft(std::int64_t secondsLeft) {
    _ui.conTrace.lblTime->setText(Time::getMSByTime(static_cast<double>(secondsLeft)));
    // The test is for exactly 5 seconds, so ticks at 6 or 4 ask for nothing, and neither does a
    // countdown that starts below 5. The banner is given the same 5 seconds as its lifetime, and
    // only a player who can challenge in the next stage gets it.
    if (model().getIsPrepareStage() && model().getCanChallengeInNextStage() && secondsLeft == BEGIN_BANNER_SECONDS) {
        PeakCompetitionController::get().openPeakCompetitionWarningView(
            {.warningType = BEGIN_BANNER_WARNING, .viewExistTime = BEGIN_BANNER_SECONDS});
    }
}

void PeakCompetitionStageTraceView::onBoxesRefreshed(const Event::RecordPeakCompetitionWarningViewPosition& event) {
    // The position is optional: without one the dots have no starting point, and with the button
    // hidden they have no target.
    if (!_ui.conTrace.btnBoxAward->isVisible() || !event.position) return;
    PeakLightDots::fly(whileOpen(), *event.position, _ui.conTrace.btnBoxAward);
}

// Uses the stage of the last refresh, not the model's present one. MULTI_COMBAT opens the multi
// tab, OVER opens nothing, and every other stage opens the single tab.
void PeakCompetitionStageTraceView::openRank() const {
    if (_currentStage == Define::Stage::OVER) return;
    PeakCompetitionController::get().openPeakCompetitionRankView(
        _currentStage == Define::Stage::MULTI_COMBAT ? Define::RANK_TAB_MULTI : Define::RANK_TAB_SINGLE);
}
