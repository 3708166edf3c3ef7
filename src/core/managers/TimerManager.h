// Work that is timed by frames: on a later frame, spread over frames, every frame, or at an interval.
#pragma once

#include <array>
#include <vector>

#include "core/base/TimerTable.h"
#include "platform/base/Callback.h"

/// Each call runs under the error guard and may take the frame's delta in seconds.
class TimerManager {
public:
    using Call = Callback<void(double)>;
    static constexpr int FOREVER = -1;

    /// Fires once more than the interval has passed, at most once a frame, carrying the rest over.
    TimerId addTimer(Call call, double interval, int count = FOREVER);
    void removeTimer(TimerId id) { _timers.remove(id); }
    TimerId delayToTime(Call call, double seconds) { return addTimer(std::move(call), seconds, 1); }
    TimerId delayToTimeRepeat(Call call, double seconds) { return addTimer(std::move(call), seconds); }

    TimerId addEachFrame(Call call);
    void removeEachFrame(TimerId id) { _eachFrame.remove(id); }

    /// Runs in the update after the next, so that a whole frame lies between.
    void delayToNextFrame(Call call);
    /// A list given while another is queued shares that one's frames.
    void splitToFrames(std::vector<Call> calls, int perFrame);

    double getCurrentTime() const { return _currentTime; }
    int getCurrentFrame() const { return _currentFrame; }
    double getDeltaTime() const { return _deltaTime; }

    void update(double delta);

private:
    struct EachFrame {
        Call callback;
    };
    struct IntervalTimer {
        Call callback;
        double interval;
        int count;
        double elapsed = 0;
    };

    std::vector<Call>& currentBucket() { return _nextFrameBuckets[_currentFrame % 2]; }
    void run(const Call& call) const;
    void runNextBatch();
    void step(TimerId id, IntervalTimer& timer);

    double _currentTime = 0;
    double _deltaTime = 0;
    int _currentFrame = 0;
    TimerId _lastId = 0;
    std::array<std::vector<Call>, 2> _nextFrameBuckets;
    std::vector<std::vector<Call>> _splitBatches;
    TimerTable<EachFrame> _eachFrame;
    TimerTable<IntervalTimer> _timers;
};
