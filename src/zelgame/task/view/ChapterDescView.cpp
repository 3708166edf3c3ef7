/*
 * Plays a chapter's text as a scroll that unrolls, fades its elements in one after another, stays
 * for a while and folds up again. The phase says how far this has come and decides what a tap
 * does: while the scroll is still appearing it skips to the end, and once all is shown it folds.
 * Unrolling runs on the frame update, and everything later on actions and one timer. Folding ends
 * in the close that lets the main task continue.
 */
#include "zelgame/task/view/ChapterDescView.h"

#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "zelgame/task/topics/TaskAccess.h"

namespace {

constexpr double FadeInInterval = 0.4;
constexpr double CHAPTER_PICTURE_FADE = 0.3;
constexpr double CHAPTER_LINE_PAUSE = 0.2;
constexpr double CHAPTER_FOLD_SECONDS = 0.3;
constexpr double CHAPTER_SHOWN_SECONDS = 15;
constexpr float ROLLED_UP = 0.01F;
constexpr int UNROLLING_FRAMES = 20;
// The description holds the title at 0, the picture's name at 1 and the lines from 2. The list of
// elements starts with picture and title, so lines begin at 2 there too.
constexpr int FIRST_CHAPTER_LINE = 2;

}  // namespace

void ChapterDescView::active(int taskId) {
    const auto chapter = ConfigManager::getChapterConfig(taskId);
    if (!chapter || chapter->desc.empty()) return close();
    const std::vector<std::string>& desc = chapter->desc;
    _ui.scroll.title->setText(desc.front());
    if (desc.size() > 1) _ui.scroll.titleNode->setPictureName("icons/guide/chapterName/" + desc.at(1));
    _ui.scroll.titleNode->sizeToPicture();
    _elements = {_ui.scroll.titleNode, _ui.scroll.title};
    _ui.scroll.lines->clearItems();
    for (int index = FIRST_CHAPTER_LINE; index < countOf(desc); ++index) {
        const auto line = _ui.scroll.lines->addItem<layout::StoryChapter::Scroll::Line>();
        line.chapterDesc->setText("<text align='center'>" + desc.at(index) + "</text>");
        _elements.emplace_back(line.chapterDesc);
    }
    setElementsOpacity(0);
    // Drops a fold that is still running, whose last step would close the window just opened.
    _ui.scroll->stopAllActions();
    _ui.scroll->setScale(ROLLED_UP, 1);
    _phase = Phase::Unrolling;
    _framesUnrolled = 0;
    enableUpdate(true);
}

void ChapterDescView::deactive() {
    // Otherwise the timer of this showing could fold a later one.
    _autoClose.dropCallbacks();
    // Once it no longer counts as open, which would hold the task back.
    task::after(0, [] { TaskController::continueDoTask(); });
}

void ChapterDescView::onUpdate(double) {
    // Counts frames, not seconds. Frame 10 sets the width to 0.51 and frame 19 to 0.96; frame 20
    // leaves the phase, which sets the full width.
    if (++_framesUnrolled < UNROLLING_FRAMES)
        return _ui.scroll->setScale(ROLLED_UP + static_cast<float>(_framesUnrolled) / UNROLLING_FRAMES, 1);
    enter(Phase::FadingIn);
    fadeElementsIn();
}

void ChapterDescView::enter(Phase phase) {
    _phase = phase;
    enableUpdate(false);
    _ui.scroll->setScale(1);
    // Each phase entered here starts the wait anew, so a tap that skips the fading gives the
    // reader the full time from that tap.
    _autoClose.dropCallbacks();
    game().timer().delayCallback(CHAPTER_SHOWN_SECONDS, {_autoClose, [this] { fold(); }});
}

void ChapterDescView::fadeElementsIn() {
    namespace action = engine::action;
    for (int index = 0; index < countOf(_elements); ++index) {
        // The picture starts at 0 seconds, the title at 0.4, and the lines at 1.0, 1.4 and so on,
        // the extra pause setting them apart from the title.
        const double wait = FadeInInterval * index + (index >= FIRST_CHAPTER_LINE ? CHAPTER_LINE_PAUSE : 0);
        std::vector steps{action::delay(wait), action::fadeIn(index == 0 ? CHAPTER_PICTURE_FADE : FadeInInterval)};
        // Only the end of the last fade counts as shown; until then a tap skips instead of
        // folding.
        if (index == countOf(_elements) - 1)
            steps.push_back(action::call({whileOpen(), [this] { _phase = Phase::Shown; }}));
        _elements.at(index)->runAction(action::sequence(std::move(steps)));
    }
}

void ChapterDescView::setElementsOpacity(int opacity) {
    for (const auto element : _elements) {
        element->stopAllActions();
        element->setOpacity(opacity);
    }
}

void ChapterDescView::onTap() {
    if (_phase == Phase::Closing) return;
    if (_phase == Phase::Shown) return fold();
    enter(Phase::Shown);
    // Also stops the fades still waiting, which would otherwise go on after the skip.
    setElementsOpacity(engine::OPAQUE);
}

void ChapterDescView::fold() {
    namespace action = engine::action;
    // The timer and a tap can both ask for the fold. The exchange lets only the first one through,
    // so one sequence runs.
    if (std::exchange(_phase, Phase::Closing) == Phase::Closing) return;
    setElementsOpacity(0);
    _ui.scroll->runAction(action::sequence(
        {action::scaleTo(CHAPTER_FOLD_SECONDS, ROLLED_UP, 1), action::call({whileOpen(), [this] { close(); }})}));
}
