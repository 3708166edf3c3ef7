// The states that allow every change: standing, walking, rushing, and an action that a story scene asks for.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

/// Also starts auto-battle for a main player that has been left alone.
class IdleState : public ActorState {
public:
    explicit IdleState(ActorSo& so) : ActorState(so, States::Idle) {}

    void onEnter(const ActorStateArgs&) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;

private:
    Actions getActionId() const;
    void autoTodoHandler();

    double _idleTime = 0;
    bool _hasFiredStandEvent = false;
};

class MoveState : public ActorState {
public:
    explicit MoveState(ActorSo& so) : ActorState(so, States::Move) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States next) override;
    void onCreateRo() override;
};

/// The dash goes on when the state is left, but for a death.
class RushState : public ActorState {
public:
    explicit RushState(ActorSo& so) : ActorState(so, States::Rush) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States next) override;
    void onCreateRo() override;
};

class FakeAnimationState : public ActorState {
public:
    explicit FakeAnimationState(ActorSo& so) : ActorState(so, States::FakeAnimation) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override { dropCallbacks(); }
    void onCreateRo() override;

private:
    FakeAnimationArgs _animation;
};
