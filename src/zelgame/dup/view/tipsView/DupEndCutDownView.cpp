#include "zelgame/dup/view/tipsView/DupEndCutDownView.h"

#include <fmt/format.h>

void DupEndCutDownView::onCreate() {
    _ui.waveCount->setVisible(false);
}

void DupEndCutDownView::active(Callback<> callback, std::optional<int> seconds, int /*marker*/) {
    _callback = std::move(callback);
    _time = seconds.value_or(DEFAULT_SECONDS);
    if (_timer) killTimer(*_timer);
    _timer = setTimer(1, &DupEndCutDownView::onSecond);
    onSecond();
}

void DupEndCutDownView::deactive() {
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
    _time = 0;
}

void DupEndCutDownView::onSecond() {
    constexpr int SECONDS_A_MINUTE = 60;
    const bool isOver = _time <= 0;
    _time = isOver ? 0 : _time - 1;
    _ui.timeCountDown.RichLabel_15->setText(
        fmt::format("剩余时间 {:02d}:{:02d}", _time / SECONDS_A_MINUTE, _time % SECONDS_A_MINUTE));
    if (!isOver) return;
    const Callback<> callback = std::move(_callback);
    if (callback) callback();
    close();
}
