#include "zelgame/dup/view/tipsView/DupExitTipsView.h"

void DupExitTipsView::active(Callback<> callback, int seconds) {
    _callback = std::move(callback);
    _seconds = seconds;
    _ui.wt1.blabNum->setText(_seconds);
    if (_timer) killTimer(*_timer);
    _timer = setTimer(1, &DupExitTipsView::onSecond);
}

void DupExitTipsView::deactive() {
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
}

void DupExitTipsView::onSecond() {
    if (_seconds <= 0) {
        const Callback<> callback = std::move(_callback);
        if (callback) callback();
        return close();
    }
    _ui.wt1.blabNum->setText(--_seconds);
}
