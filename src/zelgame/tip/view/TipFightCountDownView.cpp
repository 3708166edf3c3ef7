/*
 * Counts down to a moment of server time, not over a length: 5 seconds asked for at 1000 end at
 * 1005. Deactivating stops the count.
 */
#include "zelgame/tip/view/TipFightCountDownView.h"

#include "zelgame/global/GameData.h"

namespace {
/// It closes this long after it shows 0.
constexpr int SECONDS_AT_ZERO = 1;
}  // namespace

void TipFightCountDownView::active(int seconds) {
    _countdown.start(
        GameData::get().getServerTime() + seconds,
        [this](std::int64_t secondsLeft) { _ui.labTime->setText(secondsLeft); }, [this] { close(); },
        {.overrun = SECONDS_AT_ZERO});
}

void TipFightCountDownView::deactive() {
    _countdown.stop();
}
