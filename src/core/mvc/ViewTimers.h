// A window's repeating timers, which pause together and keep their ids.
#pragma once

#include <vector>

#include "core/Timer.h"

class ViewTimers {
public:
    TimerId set(double interval, Timer::Call callback);
    void kill(TimerId id);
    void clear();

    void pause();
    /// Each timer starts a fresh interval.
    void resume();

private:
    struct Record {
        TimerId id;
        double interval;
        Timer::Call callback;
        /// In the timer service; 0 while paused.
        TimerId entry = 0;
    };

    static void start(Record& record);
    static void stop(Record& record);

    std::vector<Record> _records;
    TimerId _lastId = 0;
    bool _isPaused = false;
};
