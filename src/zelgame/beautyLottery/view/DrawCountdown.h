// The count-downs of the draw windows: a step at once and then one a second, each lowering the seconds left by one
// while they are above 0, showing them, and ending at 0. One that starts below 0 shows nothing and never ends.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

class DrawCountdown {
public:
    using Show = std::function<void(std::int64_t secondsLeft)>;

    /// Replaces a running count-down; `onZero` runs after the step that shows 0.
    void start(std::int64_t secondsLeft, Show show, std::function<void()> onZero = {});
    void stop();
    bool isRunning() const { return _timer != 0; }
    std::int64_t getSecondsLeft() const { return _left; }

private:
    void tick();

    std::int64_t _left = 0;
    Show _show;
    std::function<void()> _onZero;
    TimerId _timer = 0;
    Owner _ticks;
};
