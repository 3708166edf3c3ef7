/*
 * Draws the entry window: fixed texts and awards at creation, then the stage, button and countdown
 * at each refresh. A refresh comes from opening the window or from the global update event; it
 * reads the stage and the seconds left into members, and the drawing methods work from those and
 * the model. The stage selects one of six panels, and the countdown writes into that panel's time
 * label. While the window stays open, the count itself can move the over panel on to the
 * opening-soon panel.
 */
#include "zelgame/peakCompetition/view/enter/PeakCompetitionEnterView.h"

#include <string>
#include <vector>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "protocol/ProtocolType.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace Define = PeakCompetitionDefine;

constexpr auto BACKGROUND = "jpg/battleunknown.jpg";
constexpr float RED_DOT_X = 12;
constexpr float RED_DOT_Y = 5;
/// The competition's page of the strategy help.
constexpr int STRATEGY_TYPE = 2;

PeakCompetitionModel& model() {
    return PeakCompetitionController::getModel();
}

// Converts the configured awards into the record type that the award cells take. Just the id,
// number and binding are copied, so the other fields, such as the deadline, keep their defaults.
std::vector<RewardRecord> rewardsOf(const std::vector<ActivityAward>& awards) {
    std::vector<RewardRecord> rewards;
    for (const ActivityAward& award : awards)
        rewards.push_back({.tid = award.tid, .num = award.num, .bind = award.bind});
    return rewards;
}

}  // namespace

void PeakCompetitionEnterView::onCreate() {
    setTitle(lang(text::PeakEnterTitle));
    _ui.imgBg->setPictureName(BACKGROUND);
    _ui.lblOpenTime->setText(lang(text::PeakOpenTime));
    _ui.lblActivityTime->setText(lang(text::PeakActivityTime));
    // Without a configuration row, the level and the awards stay as the layout has them.
    if (const auto row = model().getActivityConfig()) {
        _ui.lblLevel->setText(std::to_string(row->join_level));
        AwardCells::show(_ui.lvAwardItemList, rewardsOf(row->award_item));
    }
}

void PeakCompetitionEnterView::bindAllEvents() {
    bindEvent(_ui.btnRule,
              [this] { TipController::get().showHelp(lang(text::PeakEnterRule), _ui.btnRule->getScreenCenter()); });
    bindEvent(_ui.btnRank, [this] {
        // Evaluated at the click, so the rank window opens on the tab that fits the stage last
        // refreshed: royale stages lead to the royale's ranks, all others to the knockout's.
        const bool isRoyale = _stage == Define::Stage::MULTI_COMBAT_PREPARE || _stage == Define::Stage::MULTI_COMBAT;
        PeakCompetitionController::get().openPeakCompetitionRankView(isRoyale ? Define::RANK_TAB_MULTI
                                                                              : Define::RANK_TAB_SINGLE);
    });
    bindEvent(_ui.btnAward, [] { PeakCompetitionController::get().openPeakCompetitionAwardView(); });
    bindEvent(_ui.btnStrategy, [] { AreaWarController::get().openStrategyView(STRATEGY_TYPE); });
    bindEvent(_ui.btnEnter, &PeakCompetitionEnterView::onEnterClicked);
}

void PeakCompetitionEnterView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePeakCompetitionEnterView>(&PeakCompetitionEnterView::refresh);
}

void PeakCompetitionEnterView::active(ViewArgs) {
    refresh();
}

void PeakCompetitionEnterView::deactive() {
    // The countdown writes to this window's labels, so it must not run on after closing.
    _countdown.stop();
}

void PeakCompetitionEnterView::refresh() {
    _stage = model().getActivityStage();
    // After the end, the count runs to the next opening; otherwise it runs to the end of the
    // current wait.
    const std::int64_t end = model().getIsOverStage() ? model().getNextActivityStartTime() : model().getWaitEndTime();
    // Despite its name, this member holds a duration in seconds, not a point in time: an end of
    // 1000 at server time 940 gives 60.
    _stageEndTime = end - GameData::get().getServerTime();
    drawEnterButton();
    drawStage();
}

void PeakCompetitionEnterView::drawEnterButton() {
    const bool isOver = model().getIsOverStage();
    const bool mayJoin = model().getEnableJoin();
    _ui.btnEnter->setGrayEnabled(isOver);
    // Over shows the enter text on a grey button, and a preparing stage the player may join shows
    // it on a live one. The remaining cases offer watching.
    const bool saysEnter = isOver || (mayJoin && model().getIsPrepareStage());
    _ui.btnEnter.lblName->setText(lang(saysEnter ? text::PeakEnterButton : text::PeakWatchButton));
    // The red dot needs both conditions, so an over stage that says enter does not get it for that
    // reason alone.
    UIUtil::setRedDocVisible(_ui.btnEnter, mayJoin && model().getIsPrepareStage(), RED_DOT_X, RED_DOT_Y);
}

void PeakCompetitionEnterView::drawStage() {
    if (Define::isOverStage(_stage)) {
        // Exactly at the limit counts as soon. With a limit of 600, 600 seconds left open the soon
        // panel directly, while 601 open the over panel, whose first lowered step is 600 and hands
        // over at once. Both then read 599.
        const bool isSoon = _stageEndTime <= Define::OPEN_SOON_SECOND;
        return showPanel(isSoon ? OPEN_SOON : OVER, text::PeakNextOpenCountdown);
    }
    // The two royale stages are tested before the general helpers, so they get their own panels
    // whether or not those helpers cover them too.
    if (_stage == Define::Stage::MULTI_COMBAT_PREPARE) return showPanel(MULTI_PREPARE, text::PeakPrepareCountdown);
    if (_stage == Define::Stage::MULTI_COMBAT) return showPanel(MULTI_IN_PROGRESS, text::PeakInProgressCountdown);
    if (Define::isPrepareStage(_stage)) {
        _ui.scStage.conSinglePrepare.imgStage->setPictureName(std::string(Define::prepareStageImgUrl(_stage)));
        return showPanel(SINGLE_PREPARE, text::PeakStageCountdown);
    }
    if (Define::isInProgressStage(_stage)) {
        _ui.scStage.conSingleInProgress.imgStage->setPictureName(std::string(Define::inProgressStageImgUrl(_stage)));
        return showPanel(SINGLE_IN_PROGRESS, text::PeakInProgressCountdown);
    }
    // A stage the competition does not know shows as over, without a countdown.
    _countdown.stop();
    _ui.scStage->setState(OVER);
    _ui.scStage.conOver.rlblTime->setText("");
}

void PeakCompetitionEnterView::showPanel(StagePanel panel, int textId) {
    // The panel and text must be set before the countdown starts, because its first step runs at
    // once and showTimeLeft reads both.
    switchPanel(panel, textId);
    // Each step lowers the count first, the one at once too; a stage already over shows no count and waits.
    _countdown.start(_stageEndTime, [this](std::int64_t secondsLeft) { showTimeLeft(secondsLeft); }, {},
                     {.lowersFirst = true, .waitsAtZero = true});
}

void PeakCompetitionEnterView::switchPanel(StagePanel panel, int textId) {
    _panel = panel;
    _textId = textId;
    _ui.scStage->setState(panel);
    // Clearing the label removes a former count, which would otherwise remain when the new one has
    // nothing to show.
    timeLabel()->setText("");
}

void PeakCompetitionEnterView::showTimeLeft(std::int64_t secondsLeft) {
    // Tested for equality, so the handover happens on the one step that reaches the limit; it
    // relies on the count going down second by second.
    if (_panel == OVER && secondsLeft == Define::OPEN_SOON_SECOND) {
        // The opening-soon panel takes the count over, and begins it as a fresh count does, a second on.
        switchPanel(OPEN_SOON, text::PeakNextOpenCountdown);
        // The lowered value goes both to the countdown and to the text below, which keeps the two
        // in step.
        _countdown.setSecondsLeft(--secondsLeft);
    }
    timeLabel()->setText(lang(_textId, Time::getFormatTimes(static_cast<double>(secondsLeft), true)));
}

// Follows _panel, so switchPanel must set that member before it asks for the label. OVER leaves
// the switch and shares the final return, so there is a label for any value.
Ptr<zel::RichLabel> PeakCompetitionEnterView::timeLabel() const {
    switch (_panel) {
        case MULTI_PREPARE: return _ui.scStage.conMultiPrepare.rlblTime;
        case MULTI_IN_PROGRESS: return _ui.scStage.conMultiInProgress.rlblTime;
        case OPEN_SOON: return _ui.scStage.conOpenSoon.rlblTime;
        case SINGLE_PREPARE: return _ui.scStage.conSinglePrepare.rlblTime;
        case SINGLE_IN_PROGRESS: return _ui.scStage.conSingleInProgress.rlblTime;
        case OVER: break;
    }
    return _ui.scStage.conOver.rlblTime;
}

void PeakCompetitionEnterView::onEnterClicked() {
    if (_stage == Define::Stage::OVER) return TipController::get().showMsgOnNode(lang(text::PeakNotOpen));
    // The request and the closing sit in the callback, so neither happens until the team check
    // runs it.
    TeamController::get().checkChangeMapAsk({whileOpen(),
                                             [this] {
                                                 PeakCompetitionController::get().requestEnterPrepare();
                                                 close();
                                             }},
                                            lang(text::LeaveTeamForPeakAsk));
}
