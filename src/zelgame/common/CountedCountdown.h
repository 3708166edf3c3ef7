// A count-down that counts the seconds itself rather than measuring them against the server clock, so that a jump of
// that clock neither ends it early nor holds it: a step at once and then one a second, down to 0, and the end with or
// after the step that shows 0. Windows whose figure follows the server clock use ServerCountdown instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "core/Timer.h"
#include "platform/base/Owner.h"

struct CountedOptions {
    /// Every step, the first too, lowers the seconds before it shows them (3 shows 2, 1, 0), and one that starts below
    /// 0 shows nothing and never ends; otherwise the first step shows them as given (3 shows 3, 2, 1, 0).
    bool lowersFirst = false;
    /// With `lowersFirst`: a step that finds no second left does nothing, so that a count that starts at 0 shows
    /// nothing and waits, still running, until `setSecondsLeft` gives it time again.
    bool waitsAtZero = false;
    /// The first step comes at once; otherwise one second after the start.
    bool stepAtOnce = true;
    /// The end comes this many seconds after the step that shows 0.
    int overrun = 0;
};

/// A window or a part of one holds it as a member, made with `{*this}`: the steps show on the holder's widgets, so they
/// end with the holder's callbacks. A window ends those as it is destroyed, before it and its members are freed at the
/// end of the frame.
class CountedCountdown {
public:
    using Step = std::function<void(std::int64_t secondsLeft)>;

    explicit CountedCountdown(const Owner& holder) : _holder(holder) {}

    /// Replaces a count-down that runs.
    void start(std::int64_t secondsLeft, Step onStep, std::function<void()> onEnd = {}, CountedOptions options = {});
    /// Counts the seconds from now to a server time.
    void startUntil(std::int64_t endTime, Step onStep, std::function<void()> onEnd = {}, CountedOptions options = {});
    /// Nothing more runs, not even the end.
    void stop();
    /// The steps wait and the seconds left stay, as while a window hides.
    void pause();
    /// The steps go on from the seconds left, the next a second later; false, doing nothing, unless paused.
    bool resume();
    /// The next steps count down from `secondsLeft`, as when the server tells the time left anew.
    void setSecondsLeft(std::int64_t secondsLeft);
    /// The next steps count down from at most `secondsLeft`.
    void cutTo(std::int64_t secondsLeft) { setSecondsLeft(std::min(_left, secondsLeft)); }
    bool isRunning() const { return _timer != 0; }
    /// As last shown.
    std::int64_t getSecondsLeft() const { return _left; }

private:
    /// The steps of the timer come a second after the last; the first may come at once.
    void step(bool aSecondLater);
    void end();
    void startTimer();

    std::int64_t _left = 0;
    bool _lowersFirst = false;
    bool _waitsAtZero = false;
    bool _isPaused = false;
    int _overrun = 0;
    /// Seconds since the step that showed 0, or -1 before it.
    int _overdue = -1;
    Step _onStep;
    std::function<void()> _onEnd;
    TimerId _timer = 0;
    const Owner& _holder;
    Owner _steps;
};
