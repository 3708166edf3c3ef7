/*
 * Draws the battle royale's side panel from the competition model and keeps two countdowns, one to
 * the poison circle's next change and one to the end of the battle. Opening the panel and the
 * general update event redraw everything through drawAll, while a keyed data event redraws a
 * single part. The events carry only a key, so the model has to be up to date before they are
 * sent. Kill streaks are the exception: their number comes with the event itself. Both countdowns
 * also raise warning banners when they pass certain seconds.
 */
#include "zelgame/peakCompetition/view/royale/PeakCompetitionMultiCombatTraceView.h"

#include <string>

#include "core/managers/ConfigManager.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/towerPVP.h"
#include "platform/engine/action/Action.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace engine::action;
namespace Define = PeakCompetitionDefine;

constexpr float RISE_GAP = 10;
constexpr double RISE_FADE = 0.1;
// Counted from the start of the fade-in, so the pause between the fades is 0.8 - 0.1 = 0.7 seconds
// and the whole rise takes 0.9.
constexpr double RISE_STAY = 0.8;
constexpr int MINUTE_BANNER_AT = 60;
constexpr int SECONDS_BANNER_AT = 10;
constexpr int END_BANNER_AT = 10;
namespace Warning {
constexpr int POISON_MINUTES = 1;
constexpr int POISON_SECONDS = 2;
constexpr int ROYALE_ENDS = 5;
}  // namespace Warning
// These are the key values of UpdateMultiCombatTraceData and have to match what its sender uses.
// The poison circle panel compares the same event with its own constant for the circle change,
// also 4, so the two must change together.
enum TraceKey { PLAYERS_IN = 1, LIVES_LEFT = 2, KILLS = 3, CIRCLE_CHANGE = 4, SCORE_RANK = 5 };

PeakCompetitionModel& model() {
    return PeakCompetitionController::getModel();
}

// Negative once the time has passed.
std::int64_t secondsUntil(std::int64_t time) {
    return time - GameData::get().getServerTime();
}

// Without seconds, viewExistTime is passed on empty; only the banner for the battle's end sets it.
void warn(int type, int timeCount, std::optional<int> seconds = {}) {
    PeakCompetitionController::get().openPeakCompetitionWarningView(
        {.warningType = type, .timeCount = timeCount, .viewExistTime = seconds});
}

}  // namespace

void PeakCompetitionMultiCombatTraceView::onCreate() {
    // Starting from the present count keeps a panel opened in mid-battle from showing all earlier
    // kills as a fresh rise.
    _shownKills = model().getMyKillCount();
    _strikeSeconds = ConfigManager::getSystemParam(param::KillStreakDrainSeconds);
    _ui.conTrace.conAwardItem->setVisible(false);
    _ui.conTrace.lblAddKillCount->setVisible(false);
    _ui.conTrace.conStrike->setVisible(false);
}

void PeakCompetitionMultiCombatTraceView::bindAllEvents() {
    const auto& body = _ui.conTrace;
    bindEvent(body.btnHide, [this] { _fold.setExpanded(false); });
    bindEvent(_ui.conOpen, [this] { _fold.setExpanded(true); });
    bindEvent(body.btnGift, [] { PeakCompetitionController::get().openPeakCompetitionPreviewView(); });
    bindEvent(body.btnRank,
              [] { PeakCompetitionController::get().openPeakCompetitionRankView(Define::RANK_TAB_MULTI); });
    bindEvent(body.btnRule, [this] {
        TipController::get().showHelp(lang(text::PeakMultiCombatRule), _ui.conTrace.btnRule->getScreenCenter());
    });
    bindEvent(body.btnQuit, &PeakCompetitionMultiCombatTraceView::askQuit);
}

// drawAll takes no event, so its event type has to be named; for the other two it is taken from
// the handler's parameter.
void PeakCompetitionMultiCombatTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMultiCombatTraceView>(&PeakCompetitionMultiCombatTraceView::drawAll);
    addGlobalEventHandler(&PeakCompetitionMultiCombatTraceView::onTraceData);
    addGlobalEventHandler(&PeakCompetitionMultiCombatTraceView::onStrike);
}

void PeakCompetitionMultiCombatTraceView::active() {
    drawAll();
    // drawAll only moves the end clock's remaining time. This start gives the clock its callbacks,
    // so a later redraw can shift the end without setting them again.
    _endClock.start(
        secondsUntil(model().getMultiCombatEndTime()), [this](std::int64_t left) { showEndLeft(left); },
        [this] { showEnded(); }, {.lowersFirst = true, .waitsAtZero = true});
}

// Both clocks call back into this panel's labels, so they are stopped when it closes.
void PeakCompetitionMultiCombatTraceView::deactive() {
    _poisonClock.stop();
    _endClock.stop();
}

void PeakCompetitionMultiCombatTraceView::drawAll() {
    _ui.conTrace.conTitle.lblTitle->setText(lang(text::PeakAreaTitle, model().getCurrentAreaIdx()));
    drawPlayersLeft();
    drawLivesLeft();
    _ui.conTrace.rlblTips->setText(lang(text::PeakTargetTip, model().getTargetPlayerCount()));
    drawKills();
    drawScoreRank();
    restartPoisonCountdown();
    // The end countdown goes on from the new end; one that has finished stays finished.
    _endClock.setSecondsLeft(secondsUntil(model().getMultiCombatEndTime()));
}

// Players left of all who came, read as a share like the lives beside it.
void PeakCompetitionMultiCombatTraceView::drawPlayersLeft() {
    _ui.conTrace.lblPlayerLeftCnt->setText(std::to_string(model().getCurrentPlayerCount()) + "/" +
                                           std::to_string(model().getTotalPlayerCount()));
}

void PeakCompetitionMultiCombatTraceView::drawLivesLeft() {
    _ui.conTrace.lblLifeLeftCnt->setText(std::to_string(model().getCurrentLifeCount()) + "/" +
                                         std::to_string(model().getTotalLifeCount()));
}

void PeakCompetitionMultiCombatTraceView::drawKills() {
    const auto& body = _ui.conTrace;
    const int kills = model().getMyKillCount();
    body.lblKillCount->setText(std::to_string(kills));
    // Going from 3 shown kills to 5 shows "+2". An equal or lower count shows no rise, but
    // _shownKills still follows it, so the next rise is measured from the lower number.
    if (kills > _shownKills) {
        const auto& rise = body.lblAddKillCount;
        // A rise still running from the last kill would go on changing the opacity and then hide
        // the new one.
        rise->stopAllActions();
        rise->setText("+" + std::to_string(kills - _shownKills));
        rise->setTextColor(Color::GREEN);
        rise->setVisible(true);
        rise->setOpacity(0);
        // Placed after the text is set, because the width depends on it. The sum treats both
        // positions as centres: a count at 100 that is 20 wide and a rise 30 wide give 100 + 10 +
        // 10 + 15 = 135, which leaves the gap of 10 between their edges.
        rise->setPositionX(body.lblKillCount->getPositionX() + body.lblKillCount->getWidth() / 2 + RISE_GAP +
                           rise->getWidth() / 2);
        rise->runAction(sequence({engine::action::fadeIn(RISE_FADE), delay(RISE_STAY - RISE_FADE),
                                  engine::action::fadeOut(RISE_FADE), engine::action::hide()}));
    }
    _shownKills = kills;
}

void PeakCompetitionMultiCombatTraceView::drawScoreRank() {
    const int rank = model().getMyScoreRank();
    _ui.conTrace.lblRank->setText(std::to_string(rank));
    _ui.conTrace.imgAwardGot->setVisible(false);
    // The award depends on the rank, so both are redrawn together.
    AwardCells::show(_ui.conTrace.lvAwardItemList, PeakCompetitionModel::getMultiCombatAwardDataByScoreRank(rank),
                     {.size = 56});
}

// Runs again whenever the model has a new change time, since the clock works from the seconds left
// at its start.
void PeakCompetitionMultiCombatTraceView::restartPoisonCountdown() {
    _poisonClock.start(
        secondsUntil(model().getPoisonCircleChangeTime()), [this](std::int64_t left) { showPoisonLeft(left); },
        [this] { _ui.conTrace.rlblPoisonCircleCondition->setText(lang(text::PeakPoisonChanging)); },
        {.lowersFirst = true, .waitsAtZero = true});
}

void PeakCompetitionMultiCombatTraceView::showPoisonLeft(std::int64_t secondsLeft) {
    _ui.conTrace.rlblPoisonCircleCondition->setText(
        lang(text::PeakPoisonChangeIn, Time::getMSByTime(static_cast<double>(secondsLeft))));
    // Each banner needs its exact second, so a countdown begun with 30 seconds left skips the
    // first and raises only the one at 10. The count passed is in minutes for the first and in
    // seconds for the second.
    if (secondsLeft == MINUTE_BANNER_AT) warn(Warning::POISON_MINUTES, 1);
    if (secondsLeft == SECONDS_BANNER_AT) warn(Warning::POISON_SECONDS, SECONDS_BANNER_AT);
}

void PeakCompetitionMultiCombatTraceView::showEndLeft(std::int64_t secondsLeft) {
    const auto& label = _ui.conTrace.lblActTime;
    // showEnded paints this label red, so the colour is set again with each running second.
    label->setTextColor(Color::WHITE);
    label->setText(Time::getMSByTime(static_cast<double>(secondsLeft)));
    // The banner is given the ten seconds that remain as its viewExistTime.
    if (secondsLeft == END_BANNER_AT) warn(Warning::ROYALE_ENDS, 0, END_BANNER_AT);
}

void PeakCompetitionMultiCombatTraceView::showEnded() {
    const auto& label = _ui.conTrace.lblActTime;
    label->setTextColor(Color::RED);
    label->setText(lang(text::Ended));
}

void PeakCompetitionMultiCombatTraceView::onTraceData(const Event::UpdateMultiCombatTraceData& event) {
    switch (event.key) {
        case PLAYERS_IN: return drawPlayersLeft();
        case LIVES_LEFT: return drawLivesLeft();
        case KILLS: return drawKills();
        case CIRCLE_CHANGE: return restartPoisonCountdown();
        case SCORE_RANK: return drawScoreRank();
        // Keys this panel does not know are ignored.
        default: return;
    }
}

void PeakCompetitionMultiCombatTraceView::onStrike(const Event::UpdatePeakCompetitionStrike& event) {
    const auto& strike = _ui.conTrace.conStrike;
    strike->setVisible(true);
    strike.lblStrikeNum->setText(std::to_string(event.killNum));
    // A new strike restarts the drain. If the earlier sequence went on, its last step would hide
    // the bar in the middle of the new streak.
    strike.pbStrike->stopAllActions();
    strike.pbStrike->jumpToValue(100);
    // The tween's progress runs from 0 to 1, so at a quarter of _strikeSeconds the bar stands at
    // 75. The call after it hides the whole strike block once the bar is empty.
    strike.pbStrike->runAction(sequence(
        {tween(_strikeSeconds,
               {*this, [this](float done) { _ui.conTrace.conStrike.pbStrike->jumpToValue(100 * (1 - done)); }}),
         call({*this, [this] { _ui.conTrace.conStrike->setVisible(false); }})}));
}

// The quit request is sent only from the dialog's confirm callback; asking changes nothing in the
// battle.
void PeakCompetitionMultiCombatTraceView::askQuit() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::PeakQuitAsk),
                                     {whileOpen(), [] { PeakCompetitionController::get().requestQuitWar(); }});
}
