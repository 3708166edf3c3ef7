/*
 * Counts the given seconds down with one more second after 0, then runs the callback once and
 * closes; closing it sooner stops the count and leaves the callback unrun.
 */
#include "zelgame/dup/view/tipsView/DupExitTipsView.h"

void DupExitTipsView::active(Callback<> callback, int seconds) {
    _callback = std::move(callback);
    _countdown.start(
        seconds, [this](std::int64_t left) { _ui.wt1.blabNum->setText(left); }, [this] { finish(); }, {.overrun = 1});
}

void DupExitTipsView::deactive() {
    _countdown.stop();
}

void DupExitTipsView::finish() {
    const Callback<> callback = std::move(_callback);
    if (callback) callback();
    close();
}
