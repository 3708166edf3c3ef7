/*
 * Shows a queue entry as a page of text lines, taken from consecutive language ids, that fade in
 * one below the other. showFront() lays out the labels and schedules all their fades at once, and
 * the countdown or a click completes the entry. The model's events then bring the next page or
 * close the window. Labels are made on demand and reused by later pages.
 */
#include "zelgame/dramaDialog/view/DramaBlackView.h"

#include <fmt/format.h>

#include "platform/engine/action/Action.h"
#include "platform/ui/rich/RichLabel.h"
#include "zelgame/common/StoryText.h"
#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"

namespace {

constexpr double TICK = 0.1;
/// Ten seconds.
constexpr int COMPLETE_TIME_OUT_TICKS = 100;

}  // namespace

void DramaBlackView::bindAllEvents() {
    bindEvent(_ui.wtClickBlock, &DramaBlackView::onClick);
}

void DramaBlackView::active() {
    DramaDialogModel& model = DramaDialogController::getModel();
    model.addEventListener<DramaDialogEvent::DialogQueueTopChanged>(&whileOpen(), [this] {
        showFront();
        _ticksLeft = COMPLETE_TIME_OUT_TICKS;
    });
    model.addEventListener<DramaDialogEvent::DialogCompleted>(&whileOpen(), [this] { close(); });
    // The layout's own label is entry 0 and the pattern for the others; the list outlives a
    // closing, so it is added just once.
    if (_lines.empty()) _lines.emplace_back(_ui.rlab1.get());
    _lineCount = 0;
    _isFading = false;
    hideLines();
    showFront();
    _ui.imgBlack->setVisible(true);
    _ticksLeft = COMPLETE_TIME_OUT_TICKS;
    if (!_ticker) _ticker = setTimer(TICK, &DramaBlackView::onTick);
}

void DramaBlackView::deactive() {
    if (_ticker) killTimer(std::exchange(_ticker, 0));
    hideLines();
}

void DramaBlackView::hideLines() {
    for (const auto& line : _lines) {
        if (const auto label = line.get()) {
            label->stopAllActions();
            label->setVisible(false);
        }
    }
}

// Appends at most one label, so new indexes must be asked for in rising order, as showFront()
// does; index 1 becomes "rlab2".
Ptr<zel::RichLabel> DramaBlackView::lineAt(int index) {
    if (index < static_cast<int>(_lines.size())) return _lines[index].get();
    const Shared<zel::Widget> copy = _ui.rlab1->clone();
    copy->setName(fmt::format("rlab{}", index + 1));
    _ui.rlab1->getParentWidget()->addChild(copy);
    const auto label = Ptr<zel::Widget>(copy).as<zel::RichLabel>();
    _lines.emplace_back(label.get());
    return label;
}

void DramaBlackView::showFront() {
    const auto line = DramaDialogController::getModel().getCurrentDialog();
    if (!line || line->getSerial() == _shownSerial) return;
    _shownSerial = line->getSerial();
    _lineCount = line->getLanCount();
    // Also stops fades left from the former page, whose final call would clear _isFading while
    // this page still fades in.
    hideLines();
    const engine::Vec2 first = _ui.rlab1->getPosition();
    float below = 0;
    for (int i = 0; i < _lineCount; ++i) {
        const auto label = lineAt(i);
        label->setText(storyText(line->getLanId() + i));
        label->setPosition(first.x, first.y - below);
        // Uses the measured height of the text, so a line that wraps pushes the following ones
        // further down.
        below += label->getTextSize().height + _ui.rlab1->getHeight();
        label->setVisible(true);
        label->setAlpha(0);
        // The fades do not overlap: three lines wait 0.6, 2.2 and 3.8 seconds, and the last is
        // fully shown after 4.8.
        const double wait = FadeInInterval * (i + 1) + FadeInTime * i;
        const bool isLast = i + 1 == _lineCount;
        Callback<> onShown{whileOpen(), [this, isLast] {
                               if (isLast) _isFading = false;
                           }};
        label->runAction(engine::action::sequence({engine::action::delay(wait), engine::action::fadeIn(FadeInTime),
                                                   engine::action::call(std::move(onShown))}));
    }
    _isFading = _lineCount > 0;
}

void DramaBlackView::onTick() {
    if (--_ticksLeft <= 0) DramaDialogController::get().completeOneDialog();
}

void DramaBlackView::onClick() {
    // A click during the fades shows the whole page, and the next one completes the entry.
    if (!_isFading) return DramaDialogController::get().completeOneDialog();
    for (int i = 0; i < _lineCount; ++i) {
        const auto label = lineAt(i);
        // Drops the call that would clear _isFading as well, hence the assignment after the loop.
        label->stopAllActions();
        label->setAlpha(1);
    }
    _isFading = false;
}
