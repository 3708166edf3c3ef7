// A state machine of a scene object, whose states also hear of the object's render object.
#pragma once

#include "core/base/StateMachine.h"

template <class Id, class Args>
class SceneState : public State<Id, Args> {
public:
    explicit SceneState(Id id) : _id(id) {}

    Id getStateConst() const { return _id; }
    /// The owner has come into view, or has new parts, while this state is current.
    virtual void onCreateRo() {}
    virtual void onDestroyRo() {}

private:
    Id _id;
};

template <class Id, class Args, class StateType = SceneState<Id, Args>>
class StatesComponent : public StateMachine<Id, Args, StateType> {
public:
    /// Makes a state and files it under its own id.
    template <class T, class... Parameters>
    void emplaceState(Parameters&&... parameters) {
        auto state = std::make_unique<T>(std::forward<Parameters>(parameters)...);
        const Id id = state->getStateConst();
        this->addState(id, std::move(state));
    }
};
