/*
 * Runs three short overlays on the screen. The two countdown windows work alike: active() keeps
 * the record's callback and starts the count, and end() closes the window before it calls back.
 * The elimination overlay keeps its laid-out panel as a hidden template and clones it for each
 * notice. Those clones are held by the widget tree, and the view tracks them weakly so that it can
 * remove the ones left when it is deactivated.
 */
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"

#include <algorithm>
#include <utility>

#include "platform/engine/action/Action.h"
#include "platform/ui/UI.h"
#include "zelgame/common/SideWindows.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"

namespace {

using namespace engine::action;

constexpr int DIGITS_DEFAULT = 5;
constexpr float DIGIT_START_SCALE = 3;
constexpr double DIGIT_SHRINK = 0.3;
constexpr int TITLED_DEFAULT = 3;
constexpr float NOTICE_RISE = 100;
constexpr double NOTICE_RISE_SECONDS = 0.15;
constexpr double NOTICE_STAY = 3;
constexpr double NOTICE_FADE = 0.1;

}  // namespace

// The knockout's start digits.

void PeakCompetitionBeginCountDownView::active(const PeakCountdownRecord& record) {
    _callBack = record.callBack;
    // Each digit shows for a second; the window goes once the count has passed 1.
    _countdown.start(
        record.cd.value_or(DIGITS_DEFAULT),
        [this](std::int64_t count) {
            // A count of 0 draws no digit, so the default of 5 shows the digits 5 to 1.
            if (count > 0) showDigit(count);
        },
        [this] { end(); });
}

void PeakCompetitionBeginCountDownView::deactive() {
    _countdown.stop();
    _ui.imgCountDown->stopAllActions();
}

void PeakCompetitionBeginCountDownView::showDigit(std::int64_t count) {
    const auto& digit = _ui.imgCountDown;
    // Ends the shrink of the digit before, which would otherwise go on changing the scale set
    // below.
    digit->stopAllActions();
    digit->setPictureName(std::string(PeakCompetitionDefine::beginCountDown(static_cast<int>(count))));
    // The digit appears at three times its size and shrinks to 1 within 0.3 seconds, so it rests
    // for most of its second.
    digit->setScale(DIGIT_START_SCALE);
    digit->runAction(scaleTo(DIGIT_SHRINK, 1));
}

void PeakCompetitionBeginCountDownView::end() {
    // The callback is taken out of the member first, so it runs at most once and does not depend
    // on what close() does to the view.
    auto callBack = std::exchange(_callBack, {});
    close();
    if (callBack) callBack();
}

// The titled countdown.

void PeakCompetitionForeshowView::onCreate() {
    _ui.labCaption->setVisible(false);
    // Asks for onUpdate, which keeps the time label in the free room.
    enableUpdate(true);
}

// A window may open at a side of the screen, or close, while the count goes on.
void PeakCompetitionForeshowView::onUpdate(double /*seconds*/) {
    SideWindows::keepInUncoveredRoom(_ui.labTime->getParentWidget());
}

void PeakCompetitionForeshowView::active(const PeakCountdownRecord& record) {
    _callBack = record.callBack;
    _ui.imgTitle->setVisible(!record.titleUrl.empty());
    if (!record.titleUrl.empty()) _ui.imgTitle->setPictureName(record.titleUrl);
    _countdown.start(
        record.cd.value_or(TITLED_DEFAULT), [this](std::int64_t left) { _ui.labTime->setText(std::to_string(left)); },
        [this] { end(); });
}

void PeakCompetitionForeshowView::deactive() {
    _countdown.stop();
}

void PeakCompetitionForeshowView::end() {
    auto callBack = std::exchange(_callBack, {});
    close();
    if (callBack) callBack();
}

// The elimination notices.

void PeakCompetitionEliminationView::onCreate() {
    // This panel itself stays hidden: it is only the pattern that addNotice copies and the mark of
    // where notices rest.
    _ui.conPanel->setVisible(false);
}

void PeakCompetitionEliminationView::addAllGlobalEventHandler() {
    // The window's opening adds its notice through active(); eliminations announced by this event
    // while it is open add further ones beside those still showing.
    addGlobalEventHandler<Event::UpdatePeakCompetitionEliminationView>(
        [this](const Event::UpdatePeakCompetitionEliminationView& event) {
            addNotice(event.playerName, event.survivorCount);
        });
}

void PeakCompetitionEliminationView::active(const std::string& playerName, int survivorCount) {
    addNotice(playerName, survivorCount);
}

void PeakCompetitionEliminationView::deactive() {
    for (const auto& notice : _notices) {
        // A notice whose widget is already gone gives a null pointer here and is skipped.
        if (const Ptr<zel::Widget> widget = notice) widget->removeFromParent();
    }
    _notices.clear();
}

void PeakCompetitionEliminationView::addNotice(const std::string& playerName, int survivorCount) {
    const Shared<zel::Widget> made = _ui.conPanel->clone();
    getRootWidget()->addChild(made);
    const Ptr<zel::Widget> copy = made;
    const layout::PeakCompetitionDeathNotice::ConPanel notice{copy};
    notice.lblPlayerName->setText(playerName);
    notice.lblSurvivorCount->setText(std::to_string(survivorCount));
    // The template is moved and laid out again before its position is read, so the notice goes to
    // where there is room now.
    SideWindows::keepInUncoveredRoom(_ui.conPanel);
    getRootWidget()->updateLayout();
    const engine::Vec2 home = _ui.conPanel->getPosition();
    copy->setVisible(true);
    // The copy starts 100 below its resting place and rises to it.
    copy->setPosition(home - engine::Vec2{0, NOTICE_RISE});
    _notices.emplace_back(copy);
    // A notice lasts 0.15 + 3 + 0.1 = 3.25 seconds. Its entry leaves the list before removeSelf
    // takes the widget away, so noticeCount() drops at the end of the fade.
    copy->runAction(sequence(
        {moveTo(NOTICE_RISE_SECONDS, home), delay(NOTICE_STAY), engine::action::fadeOut(NOTICE_FADE),
         engine::action::call({*this, [this, widget = Weak<zel::Widget>(copy)] { std::erase(_notices, widget); }}),
         removeSelf()}));
}
