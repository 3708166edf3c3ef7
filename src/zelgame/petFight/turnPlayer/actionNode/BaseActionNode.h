// One step of a turn. It reports its end once; once cleared, its waits do nothing more.
#pragma once

#include <functional>

#include "platform/base/Owner.h"
#include "platform/base/Signal.h"

class BaseActionNode : public Owner {
public:
    BaseActionNode() = default;
    BaseActionNode(const BaseActionNode&) = delete;
    BaseActionNode& operator=(const BaseActionNode&) = delete;
    virtual ~BaseActionNode() = default;

    virtual void execute() {}
    /// Drops every wait; an animation or a move under way finishes by itself.
    virtual void clear();
    bool isCleared() const { return _isCleared; }
    bool hasEnded() const { return _hasEnded; }

    /// The action has ended.
    Signal<> actionNodeEnd;

protected:
    void end();
    /// A wait that belongs to this action; one of 0 or less fires on the next tick.
    void after(double seconds, std::function<void()> then);

private:
    bool _isCleared = false;
    bool _hasEnded = false;
};
