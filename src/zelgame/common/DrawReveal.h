// How a draw's result window shows what was drawn and how long it stays. With many prizes the cells appear one after
// another, each with its light, until the ninth has appeared; cells drawn after that show at once. A count-down closes
// the window.
#pragma once

#include <functional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/common/CountedCountdown.h"

namespace zel {
class Widget;
}  // namespace zel

struct DrawRevealOptions {
    /// Seconds before the window closes by itself.
    int seconds = 30;
    /// The first step comes at once, so the count starts one below `seconds`; otherwise the full count is shown at the
    /// start and the first step comes a second later.
    bool stepAtOnce = true;
};

/// A window holds one as a member, made with itself as the holder, and calls `stop` when it is deactivated. The
/// appearances and the count-down end with the holder's callbacks too.
class DrawReveal {
public:
    /// The light a cell shows as it appears.
    static constexpr int APPEAR_EFFECT = 70072;
    /// Cells in a row of a result window's list.
    static constexpr int ROW_COUNT = 5;
    /// Two rows, less one: the appearance of this cell ends the one-after-another showing.
    static constexpr int LAST_STAGGERED = 2 * ROW_COUNT - 1;
    /// A cell at position i (from 1) appears this many seconds times i + 1 after it was drawn.
    static constexpr double STAGGER_STEP = 0.1;

    /// Gets the seconds left; `isStart` tells the full count shown before the first step.
    using Step = std::function<void(int secondsLeft, bool isStart)>;

    explicit DrawReveal(const Owner& holder, DrawRevealOptions options = {})
        : _options(options), _holder(holder), _countdown(holder) {}

    /// The cells presented from now on appear one after another.
    void startStagger() { _staggering = true; }
    bool isStaggering() const { return _staggering; }
    /// A cell of the list at `position` (from 1), just drawn: while staggering it is hidden and appears later with the
    /// light on `effectHolder`; otherwise it shows at once.
    void present(Ptr<zel::Widget> cell, Ptr<zel::Widget> effectHolder, int position);
    /// Appearances still to come.
    int pendingCount() const { return _pending; }

    /// Starts the count again from the full seconds; `onEnd` runs once the count reaches 0.
    void startCountdown(Step onStep, std::function<void()> onEnd);
    void stopCountdown();
    bool isCounting() const { return _countdown.isRunning(); }
    int getSecondsLeft() const { return static_cast<int>(_countdown.getSecondsLeft()); }

    /// Ends the count-down, every appearance still to come and the staggering.
    void stop();

private:
    DrawRevealOptions _options;
    bool _staggering = false;
    int _pending = 0;
    const Owner& _holder;
    Owner _appearances;
    CountedCountdown _countdown;
};
