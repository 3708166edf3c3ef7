// States by id, of which one is current and decides whether it may be left.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Guard.h"
#include "platform/base/Signal.h"

/// `Id` is an enum or int; `Args` is what a change hands to the state it enters (a struct, or a variant of them).
template <class Id, class Args>
class State : public Owner {
public:
    virtual ~State() = default;

    virtual void onEnter(const Args&) {}
    virtual void onLeave(Id /*next*/) {}
    virtual void onUpdate(double /*dt*/) {}
    virtual bool canChangeTo(Id) { return true; }
};

/// Changes are synchronous, also those that a state asks for while it is being entered or left.
template <class Id, class Args, class StateType = State<Id, Args>>
class StateMachine {
public:
    static constexpr Id NO_STATE = static_cast<Id>(-1);

    Signal<Id, const Args&> stateChanged;
    // The states raise these three themselves.
    Signal<Id> stateChangeComplete;
    Signal<const Args&> jumpStart;
    Signal<> jumpComplete;

    void addState(Id id, std::unique_ptr<StateType> state) {
        if (!_states.try_emplace(id, std::move(state)).second) {
            fail("StateMachine:AddState State Already Exist" + std::to_string(static_cast<int>(id)));
        }
    }

    Ptr<StateType> getState(Id id) const {
        const auto found = _states.find(id);
        return found == _states.end() ? nullptr : found->second.get();
    }
    Ptr<StateType> getCurState() const { return _curState; }
    Id getCurStateID() const { return _curStateId; }
    Id getPreStateID() const { return _preStateId; }

    bool canChangeTo(Id id) const { return !_curState || _curState->canChangeTo(id); }

    void changeState(Id id, const Args& args = {}) {
        if (canChangeTo(id)) changeStateForce(id, args);
    }

    /// A change to the current state leaves it and enters it again; one to an unknown id does nothing.
    void changeStateForce(Id id, const Args& args = {}) {
        const auto next = getState(id);
        if (!next) return;
        if (_curState) _curState->onLeave(id);
        _preStateId = std::exchange(_curStateId, id);
        _curState = next;
        next->onEnter(args);
        stateChanged.emit(id, args);
    }

    void update(double dt) {
        if (_curState) _curState->onUpdate(dt);
    }

    /// Ends the callbacks of all states, for a machine that is freed later.
    void retireStates() {
        for (const auto& [id, state] : _states) state->retire();
    }

private:
    std::map<Id, std::unique_ptr<StateType>> _states;
    Ptr<StateType> _curState;
    Id _curStateId = NO_STATE;
    Id _preStateId = NO_STATE;
};
