// The actions that one node is running. They may be started and stopped from inside each other.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/action/Action.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class ActionRunner {
public:
    struct Running {
        Action action;
        ActionId id = 0;
        int tag = 0;
        bool isStopped = false;
    };

    ActionId start(Action action, int tag);
    /// An action started meanwhile waits for the next call. One that throws is stopped.
    void advance(Node& node, double seconds);
    bool isEmpty() const { return _running.empty(); }

    template <class Predicate>
    void stopIf(Predicate matches) {
        for (const auto& running : _running) running->isStopped |= matches(*running);
        sweep();
    }

    template <class Predicate>
    int countIf(Predicate matches) const {
        int count = 0;
        for (const auto& running : _running) count += !running->isStopped && matches(*running);
        return count;
    }

private:
    void sweep();

    std::vector<std::unique_ptr<Running>> _running;
    ActionId _lastId = 0;
    bool _isAdvancing = false;
};

}  // namespace engine
