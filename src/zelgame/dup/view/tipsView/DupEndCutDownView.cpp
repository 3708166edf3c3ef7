/*
 * Counts a dungeon's time down as minutes and seconds, then runs the callback and closes; a window
 * closed sooner stops the count without running it.
 */
#include "zelgame/dup/view/tipsView/DupEndCutDownView.h"

#include <fmt/format.h>

void DupEndCutDownView::onCreate() {
    _ui.waveCount->setVisible(false);
}

void DupEndCutDownView::active(Callback<> callback, std::optional<int> seconds, int /*marker*/) {
    constexpr int SECONDS_A_MINUTE = 60;
    _callback = std::move(callback);
    // With the default of 30 the count starts at 00:29 and the overrun adds the second in which
    // 00:00 stands, so 30 seconds pass in all.
    const int waited = seconds.value_or(DEFAULT_SECONDS);
    // It shows a second less than it waits: its last second shows 0.
    _countdown.start(
        waited - 1,
        [this](std::int64_t left) {
            _ui.timeCountDown.RichLabel_15->setText(
                fmt::format("剩余时间 {:02d}:{:02d}", left / SECONDS_A_MINUTE, left % SECONDS_A_MINUTE));
        },
        [this] { finish(); }, {.overrun = waited > 0 ? 1 : 0});
}

void DupEndCutDownView::deactive() {
    _countdown.stop();
}

void DupEndCutDownView::finish() {
    // Moved out first, so a second call to finish finds no callback to run.
    const Callback<> callback = std::move(_callback);
    if (callback) callback();
    close();
}
