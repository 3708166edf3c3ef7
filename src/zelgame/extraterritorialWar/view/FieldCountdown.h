// The field windows' count-down: a step at once and then one a second, each lowering the seconds left by one before
// they are shown, until 0. One that starts below 0 does nothing until it is started again; one that starts at 0
// shows 0 and stops.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

class FieldCountdown : public Owner {
public:
    using Step = std::function<void(std::int64_t secondsLeft)>;

    /// Counts down to a server time; replaces a count-down that runs. `onEnd` runs after the step that shows 0.
    void start(std::int64_t endTime, Step onStep, std::function<void()> onEnd = {});
    void stop();
    bool isRunning() const { return _timer != 0; }

private:
    void step();

    std::int64_t _remaining = 0;
    Step _onStep;
    std::function<void()> _onEnd;
    TimerId _timer = 0;
};
