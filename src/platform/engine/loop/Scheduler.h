// Runs the nodes' actions and updates, then the scheduled callbacks, once a frame and under the time scale.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Callback.h"

namespace engine {

class Node;

/// 0 is none; an id is never given twice.
using ScheduleId = std::uint64_t;

/// Callbacks run in the order scheduled, each under the error guard; a new one takes part from the next frame.
class Scheduler {
public:
    /// Every frame or, at most once a frame, every `interval` seconds. It is told the seconds since its last call.
    ScheduleId schedule(Callback<void(double)> callback, double interval = 0);
    ScheduleId scheduleOnce(Callback<void(double)> callback, double delay = 0);
    void unschedule(ScheduleId id);

    void setTimeScale(double scale) { _timeScale = scale > 0 ? scale : 0; }
    double getTimeScale() const { return _timeScale; }

    void update(double realSeconds);

private:
    friend class Node;

    struct Entry {
        ScheduleId id = 0;
        Callback<void(double)> callback;
        double interval = 0;
        double untilDue = 0;
        double sinceCall = 0;
        bool repeats = false;
        bool isEnded = false;
    };

    ScheduleId add(Callback<void(double)> callback, double interval, bool repeats);
    void startTicking(Node& node);
    void stopTicking(Node& node);
    void tickNodes(double seconds);
    static void advance(Entry& entry, double seconds);

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<Node*> _tickingNodes;
    ScheduleId _lastId = 0;
    double _timeScale = 1;
};

}  // namespace engine
