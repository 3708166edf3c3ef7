// The machine of an actor's actions: standing, walking, attacking, dying and the rest.
#pragma once

#include "zelgame/scene/components/ActorStateArgs.h"
#include "zelgame/scene/components/base/StatesComponent.h"

class ActorSo;

class ActorState : public SceneState<States, ActorStateArgs> {
public:
    ActorState(ActorSo& so, States id) : SceneState(id), _so(so) {}

    /// Only an attack slides to a point.
    virtual void setAttackMovePt(engine::Vec2) {}
    /// The seconds over which the attack action now shown is played; 0 for its own length.
    virtual double getCurAttackActionTime() const { return 0; }
    /// True while an attack that is left before its end runs its completion; no other attack may start then.
    virtual bool isBreakingOff() const { return false; }
    virtual void stopDizzy() {}
    /// The actor is destroyed in this state, which then gets no `onLeave`.
    virtual void onActorDestroyed() {}

protected:
    /// Shows the state on an actor that is in view already.
    void showIfInView();

    ActorSo& _so;
};

class ActorStatesComponent : public StatesComponent<States, ActorStateArgs, ActorState> {
public:
    void initActorStates(ActorSo& so);
    void initMainPlayerStates(ActorSo& so);
    /// Ends the callbacks of all states.
    void destroy();
};
