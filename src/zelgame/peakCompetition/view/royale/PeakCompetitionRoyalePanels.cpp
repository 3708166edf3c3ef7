/*
 * Runs three separate panels of the battle royale, each of which starts a countdown when it opens
 * and stops it when it closes. The poison circle panel follows events for the danger state, the
 * bar and the next change. The death panel asks for a revive on the button or when its time runs
 * out, and checks again after a reconnect or a scene load. The result panel fills itself once from
 * the model and closes by button or by time.
 */
#include "zelgame/peakCompetition/view/royale/PeakCompetitionRoyalePanels.h"

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

namespace Define = PeakCompetitionDefine;

constexpr auto IN_POISON_PICTURE = "img_typechuyuweixianquyu.png";
constexpr auto SAFE_PICTURE = "img_safenotice.png";
// The same key as CIRCLE_CHANGE in the trace panel; both must follow the event's sender.
constexpr int CIRCLE_CHANGE_KEY = 4;
constexpr int REBORN_SECONDS = 10;
// Seconds between a finished scene load and the death panel's new check.
constexpr double RECONFIRM_DELAY = 1;
/// A revive at the birth point.
constexpr int RELIVE_AT_BIRTH = 0;

PeakCompetitionModel& peak() {
    return PeakCompetitionController::getModel();
}

}  // namespace

// The poison circle panel.

void PeakCompetitionPoisonCircleView::onCreate() {
    _ui.conPos->setVisible(false);
}

void PeakCompetitionPoisonCircleView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMultiCombatTraceView>(&PeakCompetitionPoisonCircleView::restartShrinkCountdown);
    addGlobalEventHandler<Event::UpdateMultiCombatTraceData>([this](const Event::UpdateMultiCombatTraceData& event) {
        // The other keys concern numbers that this panel does not show.
        if (event.key == CIRCLE_CHANGE_KEY) restartShrinkCountdown();
    });
    addGlobalEventHandler<Event::PoisonCircleRefresh>(&PeakCompetitionPoisonCircleView::drawBar);
    addGlobalEventHandler<Event::EnterPoisonArea>([this] { showDanger(true); });
    addGlobalEventHandler<Event::LeavePoisonArea>([this] { showDanger(false); });
}

void PeakCompetitionPoisonCircleView::active() {
    // The enter and leave events tell only of changes, so the present state has to be asked for on
    // opening.
    showDanger(MainPlayerStateUtil::getPlayerIsInPoison());
    restartShrinkCountdown();
    // This comes last because restartShrinkCountdown sets the bar to 0; in the other order the
    // panel would open with an empty bar until the next refresh event.
    drawBar();
}

void PeakCompetitionPoisonCircleView::deactive() {
    _countdown.stop();
}

void PeakCompetitionPoisonCircleView::showDanger(bool inPoison) {
    _ui.imgTips->setPictureName(inPoison ? IN_POISON_PICTURE : SAFE_PICTURE);
}

/// The label shows the seconds left after this one; a change already due leaves it as it is.
void PeakCompetitionPoisonCircleView::restartShrinkCountdown() {
    _ui.pbPoisonCircle->jumpToValue(0);
    _countdown.startUntil(
        peak().getPoisonCircleChangeTime(),
        [this](std::int64_t left) {
            _ui.lblPoisonCircleState->setText(lang(text::PeakShrinkIn, Time::getMSByTime(static_cast<double>(left))));
        },
        [this] { _ui.lblPoisonCircleState->setText(lang(text::PeakShrinking)); },
        {.lowersFirst = true, .waitsAtZero = true});
}

void PeakCompetitionPoisonCircleView::drawBar() {
    // The bar shows what is left: a progress of 30 fills it to 70, and a progress of 100 empties
    // it.
    _ui.pbPoisonCircle->jumpToValue(100 - SceneController::getModel().getPoisonCircleProgress());
}

// The death panel.

void PeakCompetitionRebornView::bindAllEvents() {
    bindEvent(_ui.btnConfirm, &PeakCompetitionRebornView::confirm);
}

void PeakCompetitionRebornView::addAllGlobalEventHandler() {
    // A revive that fell due around a reconnect or a scene load is asked for again. While the
    // countdown still runs nothing happens, as its end will call confirm itself.
    addGlobalEventHandler<Event::Reconnect>(&PeakCompetitionRebornView::confirmAgainIfDue);
    addGlobalEventHandler<Event::LoadGameSceneComplete>([this] {
        // Dropping the earlier callback first leaves one pending check when scenes load in quick
        // succession.
        _pendingDelay.dropCallbacks();
        // The timer belongs to the game and not to this panel, so the callback is tied to
        // _pendingDelay, through which deactive can cancel it.
        game().timer().delayCallback(RECONFIRM_DELAY, {_pendingDelay, [this] { confirmAgainIfDue(); }});
    });
}

void PeakCompetitionRebornView::active(int rebornCount, const std::string& killerId, const std::string& killerName) {
    // A killer id of "0" means the poison. A player's name goes into rich text, so it is escaped;
    // otherwise a "<" in it could be read as the start of a tag.
    const std::string killed =
        killerId == "0" ? lang(text::PeakKilledByPoison) : lang(text::PeakKilledBy, zel::escapeMarkup(killerName));
    _ui.rlblKilledDesc->setText("<font align='center'>" + killed + "</font>");
    _ui.lblLeftRebornCount->setText(std::to_string(rebornCount));
    _ui.rlblDesc->setText(lang(text::PeakRebornDesc));
    // The seconds are lowered before they are shown, so from 10 the first number on the label is
    // 9.
    _countdown.start(
        REBORN_SECONDS, [this](std::int64_t left) { _ui.rlblTips->setText(lang(text::PeakRebornIn, left)); },
        [this] { confirm(); }, {.lowersFirst = true});
}

void PeakCompetitionRebornView::deactive() {
    _countdown.stop();
    _pendingDelay.dropCallbacks();
}

void PeakCompetitionRebornView::confirm() {
    // Asking for the revive leaves the panel open. A later confirm that finds the player alive
    // closes it without another request.
    if (!MainPlayerStateUtil::getPlayerIsDied()) return close();
    ReliveController::get().reqPlayerRelive(RELIVE_AT_BIRTH);
}

void PeakCompetitionRebornView::confirmAgainIfDue() {
    if (_countdown.getSecondsLeft() <= 0) confirm();
}

// The battle royale's result.

void PeakCompetitionMultiCombatResultView::onCreate() {
    _ui.conAwardItem->setVisible(false);
}

void PeakCompetitionMultiCombatResultView::bindAllEvents() {
    bindEvent(_ui.btnQuit, [this] { close(); });
}

void PeakCompetitionMultiCombatResultView::active() {
    const MultiCombatResult& result = peak().getMultiCombatResultData();
    // A rank below 1 counts as not advancing, so it gets the eliminated text and the plain rank
    // award.
    const bool advances = result.myRankIdx >= 1 && result.myRankIdx <= Define::LAST_ADVANCING_RANK;
    _ui.conSurviveAward->setVisible(advances);
    _ui.conRankAward->setVisible(!advances);
    // Rank 1 also advances, so it has to be tested first to get its own text.
    const int desc = result.myRankIdx == 1 ? text::PeakResultFirst
                     : advances            ? text::PeakResultAdvanced
                                           : text::PeakResultEliminated;
    _ui.rlblDesc->setText(lang(desc));
    _ui.lblRank->setText(std::to_string(result.myRankIdx));
    _ui.lblKillCount->setText(std::to_string(result.myKillCount));
    // One value of the survival time is a marker and not a length, so it is compared before the
    // time is formatted.
    _ui.lblSurviveTime->setText(result.mySurviveTime == Define::SURVIVED_TO_THE_END
                                    ? lang(text::PeakSurvivedToTheEnd)
                                    : Time::getFormatTimes(result.mySurviveTime, true));
    if (advances)
        AwardCells::show(_ui.conSurviveAward.lvSurviveAwardList,
                         PeakCompetitionModel::getMultiCombatSurviveAwardData());
    // Each of the two award blocks has its own rank list; the one filled must be in the block made
    // visible above.
    const auto rankList = advances ? _ui.conSurviveAward.lvRankAwardList : _ui.conRankAward.lvRankAwardList;
    AwardCells::show(rankList, PeakCompetitionModel::getMultiCombatAwardDataByScoreRank(result.myRankIdx));
    // No seconds are shown here, so the tick callback is empty and only the end matters.
    _closing.start(Define::SINGLE_COMBAT_RESULT_TIME, {}, [this] { close(); });
}

void PeakCompetitionMultiCombatResultView::deactive() {
    // After the quit button has closed the panel, a clock left running would call close again.
    _closing.stop();
}
