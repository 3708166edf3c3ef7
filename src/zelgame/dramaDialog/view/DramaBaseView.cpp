/*
 * Drives a dialogue window from one repeating ticker, which types the front line character by
 * character and counts down to its automatic completion. Completing a line changes the queue, and
 * the window follows through the model's events, showing the next front or closing.
 */
#include "zelgame/dramaDialog/view/DramaBaseView.h"

#include <cmath>

#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"

DramaBaseView::DramaBaseView(const ViewContext& context, std::string_view layoutFile) : BaseView(context, layoutFile) {}

Ptr<const DramaDialogVo> DramaBaseView::getCurrentDialog() const {
    return DramaDialogController::getModel().getCurrentDialog();
}

void DramaBaseView::active() {
    DramaDialogModel& model = DramaDialogController::getModel();
    model.addEventListener<DramaDialogEvent::DialogQueueTopChanged>(&whileOpen(), [this] {
        showFront();
        restartTimeOut();
    });
    model.addEventListener<DramaDialogEvent::DialogCompleted>(&whileOpen(), [this] { close(); });
    _isTyping = false;
    showFront();
    restartTimeOut();
    if (!_ticker) _ticker = setTimer(getTextTickTime(), &DramaBaseView::onTick);
}

void DramaBaseView::deactive() {
    if (_ticker) killTimer(std::exchange(_ticker, 0));
}

void DramaBaseView::showFront() {
    const auto line = getCurrentDialog();
    if (!line) {
        // Serials start at 1, so 0 stands for no line, and the subclass is told of an empty queue
        // just once.
        if (_shownSerial == 0) return;
        _shownSerial = 0;
        _isTyping = false;
        return onSetDialogStart(nullptr);
    }
    if (line->getSerial() == _shownSerial) return;
    _shownSerial = line->getSerial();
    onSetDialogStart(line);
    _typed = 0;
    _total = getCharacterCount();
    _isTyping = _total > 0;
    onSetDialogAnimate(0);
}

void DramaBaseView::restartTimeOut() {
    // The default 10 seconds at 0.05 a tick give 200 ticks; rounding keeps a quotient slightly
    // below 200 from losing one.
    _ticksLeft = static_cast<int>(std::lround(getCompleteTimeOut() / getTextTickTime()));
}

void DramaBaseView::onTick() {
    --_ticksLeft;
    if (_isTyping) {
        onSetDialogAnimate(++_typed);
        if (_typed >= _total) _isTyping = false;
    }
    // Comes last, as completing can bring up the next line, which resets the counters, or close
    // the window.
    if (_ticksLeft <= 0) DramaDialogController::get().completeOneDialog();
}

void DramaBaseView::onClick() {
    if (isClickBlocked()) return;
    if (!_isTyping) return DramaDialogController::get().completeOneDialog();
    // The first click shows the whole line and the next completes it; the countdown is not
    // restarted.
    _typed = _total;
    _isTyping = false;
    onSetDialogAnimate(_total);
}
