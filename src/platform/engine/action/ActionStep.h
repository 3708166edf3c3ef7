// What an Action is made of: one timed change, or a composition of others.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/action/Easing.h"

namespace engine {

class Node;

struct ActionRun {
    Node& node;
    /// Turns true when a callback of the action stops it.
    const bool& isStopped;
};

class ActionStep {
public:
    virtual ~ActionStep() = default;

    virtual std::unique_ptr<ActionStep> clone() const = 0;
    virtual double duration() const = 0;
    virtual void setEasing(const Easing& curve) = 0;
    /// The next `advance` starts it anew.
    virtual void rewind() = 0;
    /// Gives the seconds that were left over, once it has ended.
    virtual std::optional<double> advance(const ActionRun& run, double seconds) = 0;
};

}  // namespace engine
