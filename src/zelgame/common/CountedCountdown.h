// A count-down that counts the seconds itself rather than measuring them against the server clock: a step at once and
// then one a second, each lowering the seconds left by one while they are above 0 before it shows them, and the end
// after the step that shows 0. One that starts below 0 shows nothing and never ends. Windows whose figure follows the
// server clock use ServerCountdown instead.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

class CountedCountdown {
public:
    using Step = std::function<void(std::int64_t secondsLeft)>;

    /// Replaces a count-down that runs.
    void start(std::int64_t secondsLeft, Step onStep, std::function<void()> onEnd = {});
    /// Counts the seconds from now to a server time.
    void startUntil(std::int64_t endTime, Step onStep, std::function<void()> onEnd = {});
    void stop();
    bool isRunning() const { return _timer != 0; }
    std::int64_t getSecondsLeft() const { return _left; }

private:
    void step();

    std::int64_t _left = 0;
    Step _onStep;
    std::function<void()> _onEnd;
    TimerId _timer = 0;
    Owner _steps;
};
