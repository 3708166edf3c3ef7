/*
 * Draws the player's quiz standings from the model and answers the panel's buttons. Opening it has
 * the controller enter the quiz, then fills the panel in two passes, the base fields first and the
 * gains of the last judge after them. Each pass reads the model afresh, so a change there shows
 * only at the next refresh. The end clock and the timer that counts the experience up run on
 * between refreshes, and deactive stops both. Sliding back in redraws the fields without replaying
 * the gains.
 */
#include "zelgame/exam/view/ExamTaskView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "texts/common.h"
#include "texts/exam.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/ExamEvents.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/exam/view/ExamResultViews.h"
#include "zelgame/exam/view/ExamView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace {

constexpr int TOP_ROWS = 3;
constexpr double INCREMENT_HOLD = 2;
constexpr double INCREMENT_FADE = 1;
constexpr double TURN_SECONDS = 0.2;
constexpr float HALF_TURN = 180;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

ExamModel& standings() {
    return ExamController::getModel();
}

// Shows a gain for 2 seconds and fades it over 1 more. The old actions are stopped first, or a
// fade still running from the previous gain would dim the new text, and the opacity goes back to
// 255 because a finished fade leaves the label invisible.
void showIncrement(Ptr<zel::Label> label, const std::string& text) {
    label->stopAllActions();
    label->setText(text);
    label->setOpacity(255);
    std::vector<engine::Action> steps;
    steps.push_back(engine::action::delay(INCREMENT_HOLD));
    steps.push_back(engine::action::fadeOut(INCREMENT_FADE));
    label->runAction(engine::action::sequence(std::move(steps)));
}

}  // namespace

void ExamTaskView::bindAllEvents() {
    const auto& panel = _ui.panel;
    bindEvent(panel.wtSide.btnClose, &ExamTaskView::toggle);
    bindEvent(panel.btnQuit, &ExamTaskView::askQuit);
    bindEvent(panel.wtSide.wtLeftTag.btnQuit2, &ExamTaskView::askQuit);
    bindEvent(panel.btnHelp, [this] {
        TipController::get().showHelp(lang(text::ExamRules), _ui.panel.btnHelp->getDerivedPosition());
    });
    bindEvent(panel.btnRanklist, [] {
        // The request goes out as the window opens, so the list does not wait for the answer
        // before it appears.
        TowerPVPController::get().sendAnswerRank();
        game().ui().open<ExamRanklistView>();
    });
}

void ExamTaskView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ExamRoomChange>(&ExamTaskView::setRoomNumber);
}

void ExamTaskView::active() {
    ExamController::get().openEnter();
    _firstShow = true;
    refreshPanelInfo(false);
    _firstShow = false;
}

void ExamTaskView::deactive() {
    _endClock.stop();
    killTimer(_expTimer);
    _expTimer = 0;
}

void ExamTaskView::refreshPanelInfo(bool) {
    refreshBase();
    refreshIncrements();
}

void ExamTaskView::refreshBase() {
    const auto& panel = _ui.panel;
    const ExamModel& quiz = standings();
    panel.rightScore->setText(std::to_string(quiz.score));
    panel.rightRank->setText(std::to_string(quiz.rank));
    panel.rightNum->setText(std::to_string(quiz.rightAnswerNum) + "/" + std::to_string(ExamRecord::QuestionCount));
    // Only the part below a whole day is shown: 90061 seconds left give 90061 % 86400 = 3661, that
    // is one hour, one minute and one second.
    _endClock.start(quiz.remainTime, [this](std::int64_t left) {
        _ui.panel.labTime->setText(Time::getHMSByTime(static_cast<double>(left % SECONDS_PER_DAY)));
    });
    setRoomNumber();
    panel.lvRankList->setItemCount(TOP_ROWS);
    // Positions count from 1 and list items from 0, hence the minus one. A position without an
    // entry keeps its row, with the vacant text and a score of 0.
    for (int position = 1; position <= TOP_ROWS; ++position) {
        const layout::ExamFight::Panel::RankItem row{panel.lvRankList->getItem(position - 1)};
        const auto entry = findNth(quiz.rankList, position);
        row.labRank->setText(std::to_string(position));
        row.labPlayer->setText(entry ? entry->name : lang(text::PlaceVacant));
        row.labScore->setText(entry ? std::to_string(entry->score) : "0");
    }
}

void ExamTaskView::refreshIncrements() {
    const auto& panel = _ui.panel;
    const ExamModel& quiz = standings();
    // A gain is shown only when it is positive and the player has a score at all.
    if (quiz.addScore > 0 && quiz.score > 0)
        showIncrement(panel.labScoreIncrement, "+" + std::to_string(quiz.addScore));
    // A count still running is stopped before the total is written again, else two timers would
    // write to the same label.
    killTimer(_expTimer);
    _expTimer = 0;
    if (quiz.addExp > 0 && quiz.score > 0) {
        showIncrement(panel.labExpIncrement, "+" + UIUtil::toChangeFntPoint(static_cast<double>(quiz.addExp)));
        // The count starts at the total before the gain. A gain of 5000 goes up by 50 in 100 ticks
        // of 0.01 seconds, about one second; a gain of 40 would divide to a step of 0, so it is
        // raised to 1 and takes 40 ticks.
        countExperience(quiz.exp - quiz.addExp, quiz.exp, std::max<std::int64_t>(1, quiz.addExp / CountSteps));
    } else {
        panel.totalExp->setText(std::to_string(quiz.exp));
    }
}

// Writes the starting value at once, then adds a step per tick. The running value lives on the
// heap, shared with the callback, because it must outlast this call. Each sum is capped at the
// target, so an uneven last step cannot overshoot: from 0 to 250 by 100 shows 100, 200, 250, and
// then the timer ends itself.
void ExamTaskView::countExperience(std::int64_t from, std::int64_t to, std::int64_t step) {
    auto shown = std::make_shared<std::int64_t>(from);
    _ui.panel.totalExp->setText(std::to_string(from));
    _expTimer = setTimer(CountSeconds, [this, shown, to, step] {
        *shown = std::min(to, *shown + step);
        _ui.panel.totalExp->setText(std::to_string(*shown));
        if (*shown < to) return;
        killTimer(_expTimer);
        _expTimer = 0;
    });
}

engine::Vec2 ExamTaskView::getExpPos() const {
    return _ui.panel.totalExp->getDerivedPosition();
}

void ExamTaskView::setRoomNumber() {
    _ui.panel.roomNumber->setText(lang(text::ExamRoom, standings().roomNumber));
}

void ExamTaskView::toggle() {
    using namespace engine::action;
    const auto& side = _ui.panel.wtSide;
    // The panel travels by its own width less that of the side strip, which leaves the strip and
    // its button within reach.
    const float width = _ui.panel->getWidth() - side->getWidth();
    _show = !_show;
    side.btnClose->runAction(rotateTo(TURN_SECONDS, _show ? 0 : HALF_TURN));
    side.wtLeftTag->setVisible(!_show);
    side.wtLeftTag.btnQuit2->setVisible(!_show);
    if (_show) {
        // The total is written here directly since refreshBase leaves it out; the increments are
        // not shown a second time.
        _slide.slideBack({whileOpen(), [this] {
                              refreshBase();
                              _ui.panel.totalExp->setText(std::to_string(standings().exp));
                          }});
    } else {
        _slide.slideOut(width);
    }
}

void ExamTaskView::askQuit() {
    TipController::get().showConfirm("", lang(text::ExamQuitAsk), {whileOpen(), [] {
                                                                       game().ui().close<ExamView>();
                                                                       TowerPVPController::get().sendAnswerExit();
                                                                   }});
}
