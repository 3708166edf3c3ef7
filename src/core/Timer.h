// Delayed and repeating calls, in seconds of game time.
#pragma once

#include "core/base/TimerTable.h"
#include "platform/base/Callback.h"

/// Each call runs under the error guard. An id that names no timer is ignored.
class Timer {
public:
    /// May take the seconds since it was set or last called.
    using Call = Callback<void(double)>;

    TimerId delayCallback(double delay, Call callback);
    void stopDelayCallback(TimerId id) { _timers.remove(id); }

    /// Repeats until killed.
    TimerId setTimer(double interval, Call callback);
    void killTimer(TimerId id) { _timers.remove(id); }
    /// A resumed timer keeps its id and starts a fresh interval.
    void setTimerPaused(TimerId id, bool isPaused);

    void update(double delta);

private:
    struct Entry {
        Call callback;
        double interval;
        bool repeats;
        bool isPaused = false;
        double towardsNext = 0;
        double sinceLastCall = 0;
    };

    void step(TimerId id, Entry& timer, double delta);

    TimerId _lastId = 0;
    TimerTable<Entry> _timers;
};
