/*
 * Tracks which hosted tips are shown and closes them after a short delay. A touch outside clears
 * the marks; a tip that host marks again before the delay ends stays open. Once no mark is left,
 * the container closes too.
 */
#include "zelgame/tip/view/detail/TipHudView.h"

#include <algorithm>

#include "core/Timer.h"

namespace {

/// Lets the closing touch reach a cell beneath, whose tip then stays.
constexpr double TIP_CLOSE_DELAY = 0.01;

}  // namespace

void TipHudView::active() {
    _shown.clear();
    getRootWidget()->setSwallowTouches(false);
}

void TipHudView::doPropClose() {
    for (auto& [tip, isShown] : _shown) {
        // Skips tips already unmarked, so a second touch schedules no second closing.
        if (!std::exchange(isShown, false)) continue;
        game().timer().delayCallback(TIP_CLOSE_DELAY,
                                     {whileOpen(), [this, name = tip] { closeUnlessShownAgain(name); }});
    }
}

void TipHudView::closeUnlessShownAgain(const std::string& tip) {
    if (_shown[tip]) return;
    closeIfOpen(tip);
    ifCloseSelf();
}

void TipHudView::ifCloseSelf() {
    if (std::ranges::none_of(_shown, [](const auto& entry) { return entry.second; })) close();
}
