/*
 * Runs the question window through its phases: waiting, question and judge, each entered by a
 * global event and filled from the model. The _isWait flag ties them together, since it picks the
 * countdown label to write and decides whether the player's zone may be reported. Answers come
 * from a timer that polls the zone ten times a second and sends a change to the server; the
 * buttons only walk the player there. After a judge the gained experience flies to the trace
 * panel, which is refreshed when it lands. The timers start on opening and end on closing.
 */
#include "zelgame/exam/view/ExamView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/exam.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "schema/answer.h"
#include "texts/exam.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/ExamEvents.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/exam/view/ExamTaskView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace {

constexpr int QUIZ_MAP = 9002;
constexpr int ARROW_EFFECT = 70102;
// A fifth of full opacity: 0.2 * 255 = 51.
constexpr float DIM_OPACITY = 0.2F * 255;
constexpr double FADE_SECONDS = 0.4;
constexpr double BLINK_PAUSE = 0.1;
constexpr auto FLYING_ICON = "iconImg";
constexpr auto EXP_PICTURE = "ui/other/exp.png";
constexpr int FLYING_ORDER = 9999;
constexpr double FLY_WAIT = 2;
constexpr double FLY_SECONDS = 1;
constexpr float FLY_BEYOND_LABEL = 20;

ExamModel& quiz() {
    return ExamController::getModel();
}

// Turns a moment in server time into the seconds left: a moment of 1015 at server time 1000 gives
// 15. A moment already past gives a negative number.
std::int64_t secondsUntil(std::int64_t serverTime) {
    return serverTime - GameData::get().getServerTime();
}

}  // namespace

void ExamView::onCreate() {
    for (const auto& arrow : {_ui.panel.wtLeftMove.get(), _ui.panel.wtRightMove.get()})
        UIUtil::addEffect(arrow, ARROW_EFFECT);
}

void ExamView::bindAllEvents() {
    const auto& ui = _ui.panel;
    // The two walk buttons end the blinking, as the hint has done its work once one is pressed.
    // The answer boxes walk to the same zones but leave the blinking alone.
    bindEvent(ui.btnGotoA, [this] {
        stopBlink();
        walkTo(A);
    });
    bindEvent(ui.btnGotoB, [this] {
        stopBlink();
        walkTo(B);
    });
    bindEvent(ui.wtChoice1, [this] { walkTo(A); });
    bindEvent(ui.wtChoice2, [this] { walkTo(B); });
}

void ExamView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GetQuestionInfo>(&ExamView::showQuestion);
    addGlobalEventHandler<Event::WaitQuestionInfo>(&ExamView::showWait);
    addGlobalEventHandler<Event::AnswerQuestionReturn>(&ExamView::showJudge);
    addGlobalEventHandler<Event::UpdateAnswerInfo>(&ExamView::flyExperience);
}

// Brings the window to a blank state before any timer or event can draw on it, because a reopened
// window may still carry the last round's choice and marks. It then joins the quiz where it
// stands: straight into the question if one is being asked, else into the wait look.
void ExamView::active() {
    const auto& ui = _ui.panel;
    _isWait = true;
    _choice = None;
    _lastChoice = None;
    _blinkTime = 0;
    resetChoiceLook();
    ui.question->setText("");
    ui.wtChoice1.labAnswer->setText("");
    ui.wtChoice2.labAnswer->setText("");
    ui.gotoAHighlight->setVisible(false);
    ui.gotoBHighlight->setVisible(false);
    ui.blabCountdown->setVisible(false);
    ui.blabCountdown2->setVisible(false);
    ui.wtLeftMove->setVisible(false);
    ui.wtRightMove->setVisible(false);
    const auto lucky = ConfigManager::getAnswerLucky(1);
    // The award picture is filled once here; its box stays hidden until a judge says that the
    // player was lucky.
    if (lucky && !lucky->award.empty())
        AwardCells::showOne(ui.wtLuckyaward.imgBox, lucky->award.front(), {.notTips = true});
    _zoneCheck = setTimer(CheckSeconds, &ExamView::checkZone);
    _idleCheck = setTimer(CheckSeconds, &ExamView::checkIdle);
    _blink = setTimer(1, &ExamView::blink);
    // Reports no choice, which matches _choice as just reset, so the first zone check outside both
    // zones sends nothing more.
    TowerPVPController::get().sendAnswerQuestion(None);
    if (quiz().state == ExamRecord::Asking) return showQuestion();
    showWait();
    // Between two questions the number is the one just played; before the first the wait look's 准备 stays.
    const int played = ExamRecord::QuestionCount - quiz().remainQuestionNum;
    if (quiz().state == ExamRecord::Waiting && played > 0)
        ui.questionOrder->setText(lang(text::ExamQuestionOrder, played));
}

void ExamView::deactive() {
    _countdown.stop();
    // Walks over the addresses of the fields, so that each stored id is cleared along with its
    // timer.
    for (TimerId* timer : {&_zoneCheck, &_idleCheck, &_blink}) {
        killTimer(*timer);
        *timer = 0;
    }
}

// Clears the marks of the last judge and also brings back the answer boxes and backgrounds that
// the wait before the first question hides. The texts are left as they are.
void ExamView::resetChoiceLook() {
    const auto& ui = _ui.panel;
    ui.wtLuckyaward->setVisible(false);
    ui.zhengque->setVisible(false);
    ui.cuowu->setVisible(false);
    const auto plain = [](const auto& choice) {
        choice.imgCheck->setVisible(false);
        choice.imgCross->setVisible(false);
        choice->setVisible(true);
    };
    plain(ui.wtChoice1);
    plain(ui.wtChoice2);
    ui.spbChoiceABg->setState(Plain);
    ui.spbChoiceBBg->setState(Plain);
    ui.spbChoiceABg->setVisible(true);
    ui.spbChoiceBBg->setVisible(true);
    ui.wtFirst->setVisible(false);
}

// Used both before the first question and between two. With all questions still to come it shows
// the opening look and hides the answers; otherwise the last question stays on show under the
// countdown to the next.
void ExamView::showWait() {
    const auto& ui = _ui.panel;
    _isWait = true;
    // The model's value is a moment in server time, not a duration, despite its name, so it is
    // converted first.
    restartCountdown(secondsUntil(quiz().waitQuestionRemainTimes));
    ui.blabCountdown->setVisible(false);
    const bool beforeFirst = quiz().remainQuestionNum == ExamRecord::QuestionCount;
    ui.wtFirst->setVisible(beforeFirst);
    ui.blabCountdown2->setVisible(!beforeFirst);
    if (beforeFirst) {
        ui.question->setText(lang(text::ExamAboutToStart));
        ui.questionOrder->setText(lang(text::ExamGetReady));
        for (const Ptr<zel::Widget> hidden : std::initializer_list<Ptr<zel::Widget>>{
                 ui.wtChoice1.get(), ui.wtChoice2.get(), ui.spbChoiceABg.get(), ui.spbChoiceBBg.get()})
            hidden->setVisible(false);
    }
    // Writes the labels now instead of leaving the old text until the next tick. The _isWait flag
    // must be set by then, as it selects the label.
    showCountdowns();
}

// Ends the wait, from which point the zone checks may report a choice.
void ExamView::showQuestion() {
    const auto& ui = _ui.panel;
    _isWait = false;
    resetChoiceLook();
    // The shown time ends one second before the question's own moment: with 15 seconds left it
    // starts at 14.
    restartCountdown(secondsUntil(quiz().questionRemainSeconds) - 1);
    ui.blabCountdown->setVisible(true);
    ui.blabCountdown2->setVisible(false);
    showCountdowns();
    ui.questionOrder->setText(lang(text::ExamQuestionOrder, quiz().questionOrder));
    const auto row = ConfigManager::getAnswerData(quiz().questionId);
    // Only the texts change places. The first box still belongs to zone A, so when swapped it
    // carries answer_b, and a player standing in zone A picks that text. An unknown question id
    // leaves all three texts empty.
    const bool swapped = quiz().posChange == 1;
    ui.question->setText(row ? row->topic : "");
    ui.wtChoice1.labAnswer->setText(!row ? "" : swapped ? row->answer_b : row->answer_a);
    ui.wtChoice2.labAnswer->setText(!row ? "" : swapped ? row->answer_a : row->answer_b);
}

// Returns to waiting first, so that a zone change after the judge is no longer sent as an answer.
void ExamView::showJudge() {
    const auto& ui = _ui.panel;
    _isWait = true;
    restartCountdown(secondsUntil(quiz().waitQuestionRemainTimes));
    ui.blabCountdown2->setVisible(true);
    ui.blabCountdown->setVisible(false);
    showCountdowns();
    ui.wtLuckyaward->setVisible(quiz().isLuck == 1);
    const bool right = quiz().answerResult == 1;
    const auto mark = [&](const auto& choice, Ptr<zel::StatePicture> background) {
        choice.imgCheck->setVisible(right);
        choice.imgCross->setVisible(!right);
        background->setState(right ? Right : Wrong);
    };
    if (quiz().rightPos == A) mark(ui.wtChoice1, ui.spbChoiceABg);
    if (quiz().rightPos == B) mark(ui.wtChoice2, ui.spbChoiceBBg);
    // Both verdict pictures hold labels of the same names, so the gains are written to whichever
    // one is shown.
    const Ptr<zel::Widget> shown = right ? Ptr<zel::Widget>(ui.zhengque.get()) : Ptr<zel::Widget>(ui.cuowu.get());
    const Ptr<zel::Widget> other = right ? Ptr<zel::Widget>(ui.cuowu.get()) : Ptr<zel::Widget>(ui.zhengque.get());
    shown->setVisible(true);
    other->setVisible(false);
    shown->getChild<zel::Label>("addExp")->setText("+" + std::to_string(quiz().addExp));
    shown->getChild<zel::Label>("addScore")->setText("+" + std::to_string(quiz().addScore));
}

// Flies an icon from the verdict to the total experience in the trace panel. Without that panel,
// with it slid aside, or without a gain there is nowhere or nothing to fly, and the verdict stays
// up until the look is next reset.
void ExamView::flyExperience() {
    const auto task = game().ui().getOpenedUI<ExamTaskView>();
    if (!task || !task->getIsToggle() || quiz().addExp <= 0) return;
    using namespace engine::action;
    const auto root = getRootWidget();
    const auto icon = root->getOrCreateChild<zel::Picturebox>(FLYING_ICON);
    icon->setPictureName(EXP_PICTURE);
    icon->setLocalZOrder(FLYING_ORDER);
    // Both ends of the flight are turned into the root's coordinates, because the icon is the
    // root's child and the trace panel belongs to another window. The icon starts in the middle of
    // the root at the verdict's height.
    const engine::Vec2 judge = root->derivedToLocal(_ui.panel.zhengque->getDerivedPosition());
    icon->setPosition(root->getWidth() / 2, judge.y);
    icon->setVisible(true);
    engine::Vec2 goal = root->derivedToLocal(task->getExpPos());
    goal.x += FLY_BEYOND_LABEL;
    std::vector<engine::Action> steps;
    steps.push_back(engine::action::delay(FLY_WAIT));
    // The verdict stays readable for the 2 seconds of the wait and goes just as the icon starts to
    // move.
    steps.push_back(engine::action::call({whileOpen(), [this] {
                                              _ui.panel.zhengque->setVisible(false);
                                              _ui.panel.cuowu->setVisible(false);
                                          }}));
    steps.push_back(engine::action::moveTo(FLY_SECONDS, goal));
    // The icon may be gone by the end of the flight, so it is held weakly and checked. The trace
    // panel is looked up again for the same reason, as it can be closed during the 3 seconds.
    steps.push_back(engine::action::call({whileOpen(), [icon = Weak<zel::Picturebox>(icon)] {
                                              if (const auto shown = icon.get()) shown->destroy();
                                              if (const auto panel = game().ui().getOpenedUI<ExamTaskView>())
                                                  panel->refreshPanelInfo(true);
                                          }}));
    icon->runAction(engine::action::sequence(std::move(steps)));
}

void ExamView::restartCountdown(std::int64_t seconds) {
    _countdown.start(seconds, [this](std::int64_t) { showCountdowns(); });
}

// The opening look's time is written in either phase, while only the label of the current phase
// gets its text.
void ExamView::showCountdowns() {
    const auto& ui = _ui.panel;
    const std::int64_t left = _countdown.getSecondsLeft();
    ui.wtFirst.blabTime->setText(std::to_string(left));
    if (_isWait) {
        ui.blabCountdown2->setText(lang(text::ExamNextCountdown, left));
    } else {
        ui.blabCountdown->setText(lang(text::ExamAnswerCountdown, left));
    }
}

// Highlights and arrows follow the player in every phase, but a choice is reported only while a
// question is open. Zone A is tested first and excludes B, so at most one is lit.
void ExamView::checkZone() {
    const auto& ui = _ui.panel;
    const bool inA = MainPlayerStateUtil::getPlayerIsInAnswerA();
    const bool inB = !inA && MainPlayerStateUtil::getPlayerIsInAnswerB();
    if (inA) ui.wtLeftMove->setVisible(false);
    if (inB) ui.wtRightMove->setVisible(false);
    ui.gotoAHighlight->setVisible(inA);
    ui.gotoBHighlight->setVisible(inB);
    if (_isWait) return;
    report(inA ? A : inB ? B : None);
}

// Sends the zone only when it differs from the last one reported, so standing still costs no
// traffic at ten checks a second.
void ExamView::report(Zone zone) {
    const auto& ui = _ui.panel;
    auto& tips = TipController::get();
    if (zone != _choice) {
        TowerPVPController::get().sendAnswerQuestion(zone);
        if (zone == A) tips.showMsgOnNode(lang(text::ExamChoseA));
        if (zone == B) tips.showMsgOnNode(lang(text::ExamChoseB));
        // The message about leaving needs the zone that was left, so _lastChoice is updated only
        // after it. Going from A to open ground sends None and names A; going straight from A to B
        // only announces B.
        if (zone == None) tips.showMsgOnNode(lang(_lastChoice == A ? text::ExamLeftA : text::ExamLeftB));
        _lastChoice = zone;
    }
    _choice = zone;
    // Set on each check, even without a change, because a new question resets both backgrounds
    // while the player may still stand in a zone.
    ui.spbChoiceABg->setState(zone == A ? Chosen : Plain);
    ui.spbChoiceBBg->setState(zone == B ? Chosen : Plain);
}

// An arrow means that the player is on the way, so it goes when the player stops, even short of
// the zone.
void ExamView::checkIdle() {
    if (!MainPlayerStateUtil::getPlayerIsIdle()) return;
    _ui.panel.wtLeftMove->setVisible(false);
    _ui.panel.wtRightMove->setVisible(false);
}

// Called once a second; one blink lasts 0.4 + 0.1 + 0.4 = 0.9 seconds and so ends before the next
// begins. After 5 blinks the sixth call stops the timer.
void ExamView::blink() {
    if (_blinkTime >= Blinks) return stopBlink();
    for (const auto& button : {_ui.panel.btnGotoA.get(), _ui.panel.btnGotoB.get()}) {
        button->stopAllActions();
        std::vector<engine::Action> steps;
        steps.push_back(engine::action::fadeTo(FADE_SECONDS, static_cast<int>(DIM_OPACITY)));
        steps.push_back(engine::action::delay(BLINK_PAUSE));
        steps.push_back(engine::action::fadeTo(FADE_SECONDS, 255));
        button->runAction(engine::action::sequence(std::move(steps)));
    }
    ++_blinkTime;
}

// Stops further blinks only; one in progress plays on and ends at full opacity.
void ExamView::stopBlink() {
    killTimer(_blink);
    _blink = 0;
}

void ExamView::walkTo(Zone zone) {
    const auto point = ConfigManager::getSystemParam(zone == A ? param::ExamZoneAPoint : param::ExamZoneBPoint);
    // Without both coordinates there is no target, so neither the walk starts nor an arrow
    // changes.
    if (point.size() < 2) return;
    SceneController::get().mainPlayerMoveTo(QUIZ_MAP,
                                            {static_cast<float>(point.at(0)), static_cast<float>(point.at(1))});
    _ui.panel.wtLeftMove->setVisible(zone == A);
    _ui.panel.wtRightMove->setVisible(zone == B);
}
