// States that run beside an actor's action state, any number of them at once.
#pragma once

#include <map>
#include <memory>

#include "platform/base/Owner.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class ParallelState : public Owner {
public:
    virtual ~ParallelState() = default;

    virtual void onEnter() {}
    virtual void onUpdate(double /*dt*/) {}
    virtual void onLeave() {}
};

class ParallelStatesComponent {
public:
    void addState(ParallelStates id, std::unique_ptr<ParallelState> state);

    /// Nothing for a state that runs. One started during an update gets its first step in the next.
    void start(ParallelStates id);
    void stop(ParallelStates id);
    void stopByState(const ParallelState& state);
    bool isRunning(ParallelStates id) const;
    void update(double dt);
    /// Leaves the states that run, then ends the callbacks of all.
    void destroy();

private:
    enum class Phase { Stopped, Pending, Running };
    struct Entry {
        std::unique_ptr<ParallelState> state;
        Phase phase = Phase::Stopped;
    };

    static void leave(Entry& entry);

    std::map<ParallelStates, Entry> _entries;
};
