// Runs loading work on worker threads by priority and reports on the logic thread, between frames.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Callback.h"

namespace engine {

class ResourceThreadPool {
public:
    /// Levels run from 0, served first, to 4. A level minus this count goes to the front of that level's queue.
    static constexpr int PRIORITY_COUNT = 5;

    /// Without workers, `deliver` does all the waiting work itself, in order of priority: the same on every run.
    explicit ResourceThreadPool(int workerCount);
    ~ResourceThreadPool();
    /// Waits for the work that is running and ends the workers.
    void close();

    /// Whether work runs in the background, so that decoding ahead of the first draw is worth it.
    bool hasWorkers() const;

    /// `work` must touch nothing that the logic thread uses; `onDone` runs after it, also when it threw.
    void submit(int priority, std::function<void()> work, Callback<void()> onDone);
    /// Drops the requests of a level that have not been started; they never report.
    void clearWorkingQueue(int priority);

    /// A frame reports at least `least` finished requests, and goes on while it has spent less than `milliseconds`.
    void setPerFrameCount(int least, int milliseconds);
    /// How many requests of a level may be started and not yet reported. The others wait; none is refused.
    void setMaxCountLimit(int priority, int count);
    /// Lifts the limit per frame, for when a loading screen hides the game.
    void enableFastMode(bool enabled);
    bool isFastMode() const;

    /// Reports finished requests. The director calls it at the start of a frame.
    void deliver();
    /// No request waits, runs or has yet to report.
    bool isIdle() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
