// Counts the whole seconds down to a server time, one step a second, for as long as the window that holds it lives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

struct CountdownOptions {
    /// The first step comes at once; otherwise one second after the start.
    bool stepAtOnce = true;
    /// The end comes this many seconds after the step that shows 0.
    int overrun = 0;
    /// Read again at each step, for an end that moves while the count runs (the server's dates were moved); none
    /// keeps the end where it stands.
    std::function<std::optional<std::int64_t>()> endTimeNow{};
};

/// A window or a part of one holds it as a member, made with `{*this}`: the steps show on the holder's widgets, so they
/// end with the holder's callbacks (a window ends those as it is destroyed, before it and its members are freed at the
/// end of the frame), and with this count-down. The time left is measured against the server
/// clock at each step, never counted, so a count-down that was paused or resumed later shows the right figure.
class ServerCountdown : public Owner {
public:
    /// Given the seconds left, never below 0.
    using Step = std::function<void(std::int64_t secondsLeft)>;

    explicit ServerCountdown(const Owner& holder) : _holder(holder) {}

    /// Replaces a count-down that runs. `onEnd` runs once, with or after the step that shows 0.
    void start(std::int64_t endTime, Step onStep, std::function<void()> onEnd = {}, CountdownOptions options = {});
    /// Nothing more runs, not even the end.
    void stop();
    bool isRunning() const { return _timer != 0; }
    std::int64_t getSecondsLeft() const;
    std::int64_t getEndTime() const { return _endTime; }

private:
    void step();

    std::int64_t _endTime = 0;
    int _overrun = 0;
    std::function<std::optional<std::int64_t>()> _endTimeNow;
    Step _onStep;
    std::function<void()> _onEnd;
    TimerId _timer = 0;
    const Owner& _holder;
};
