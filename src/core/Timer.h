// Delayed and repeating calls, in seconds of game time.
#pragma once

#include <cstdint>

#include "platform/base/Callback.h"

namespace engine {
class Node;
class Scheduler;
}  // namespace engine

/// Counts from 1, so 0 can stand for no timer.
using TimerId = std::uint64_t;

/// Each call runs under the error guard. An id that names no timer is ignored.
class Timer {
public:
    /// May take the seconds since it was set or last called.
    using Call = Callback<void(double)>;

    explicit Timer(engine::Scheduler& scheduler) : _scheduler(scheduler) {}

    TimerId delayCallback(double delay, Call callback);
    void stopDelayCallback(TimerId id) { killTimer(id); }

    /// Repeats until killed.
    TimerId setTimer(double interval, Call callback);
    void killTimer(TimerId id);

private:
    engine::Scheduler& _scheduler;
};

/// A delayed call as an action of the node: it waits while the node is out of the scene, and ends with the node.
/// Gives the id for `stopAction`.
std::uint64_t performWithDelay(Ptr<engine::Node> node, Callback<> callback, double delay);
