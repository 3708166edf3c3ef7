/*
 * Delays the appearance of drawn cells one by one and runs the closing count on a
 * CountedCountdown. The delayed callbacks belong to _appearances, so stop can drop them together,
 * apart from the count.
 */
#include "zelgame/common/DrawReveal.h"

#include <utility>

#include "core/GameMode.h"
#include "core/ui/WidgetEffects.h"
#include "platform/ui/Widget.h"

void DrawReveal::present(Ptr<zel::Widget> cell, Ptr<zel::Widget> effectHolder, int position) {
    if (!_staggering) {
        cell->setVisible(true);
        return;
    }
    cell->setVisible(false);
    ++_pending;
    // The cell at position 1 appears after 0.2 s and the one at position 9 after 1 s.
    game().timer().delayCallback(STAGGER_STEP * (position + 1),
                                 {_appearances, [this, cell, effectHolder, position, holder = Lifetime(_holder)] {
                                      if (!holder.isAlive()) return;
                                      --_pending;
                                      // Only position 9 ends the staggering, so after a smaller
                                      // draw it stays on until stop.
                                      if (position == LAST_STAGGERED) _staggering = false;
                                      WidgetEffects::addEffectRo(effectHolder, APPEAR_EFFECT, {.once = true});
                                      cell->setVisible(true);
                                  }});
}

void DrawReveal::startCountdown(Step onStep, std::function<void()> onEnd) {
    const bool showsStart = !_options.stepAtOnce;
    _countdown.start(_options.seconds,
                     [onStep = std::move(onStep), isStart = showsStart](std::int64_t left) mutable {
                         // The exchange makes isStart true for the first step alone, and only when
                         // the full count is shown.
                         if (onStep) onStep(static_cast<int>(left), std::exchange(isStart, false));
                     },
                     std::move(onEnd), {.lowersFirst = _options.stepAtOnce});
}

void DrawReveal::stopCountdown() {
    _countdown.stop();
}

void DrawReveal::stop() {
    stopCountdown();
    _appearances.dropCallbacks();
    // The dropped callbacks can no longer lower the number themselves.
    _pending = 0;
    _staggering = false;
}
