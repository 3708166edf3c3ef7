// What a blow does to an actor: it flinches, slides back, is thrown away, or stands stunned.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

class HurtState : public ActorState {
public:
    explicit HurtState(ActorSo& so) : ActorState(so, States::Hited) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override { dropCallbacks(); }
    void onUpdate(double) override;
    bool canChangeTo(States next) override;

private:
    void playHurt();
    void onHurtPlayed();

    Callback<> _completeCallback;
    int _hurtNum = 1;
};

/// Ends when both the slide and the hurt action have.
class BeatBackState : public ActorState {
public:
    explicit BeatBackState(ActorSo& so) : ActorState(so, States::BeatBack) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override { dropCallbacks(); }
    void onUpdate(double) override;

private:
    void finishPart(bool& part);

    Callback<> _completeCallback;
    bool _moveComplete = false;
    bool _animeComplete = false;
};

/// The flight belongs to the mover, and goes on while the death that follows plays.
class BeatFlyState : public ActorState {
public:
    explicit BeatFlyState(ActorSo& so) : ActorState(so, States::BeatFly) {}

    void onEnter(const ActorStateArgs& args) override;
    void onCreateRo() override;
    bool canChangeTo(States next) override { return next == States::Died; }
};

class DizzyState : public ActorState {
public:
    explicit DizzyState(ActorSo& so) : ActorState(so, States::Dizzy) {}

    void onEnter(const ActorStateArgs&) override;
    void onCreateRo() override;
    void stopDizzy() override { _isStopped = true; }
    bool canChangeTo(States next) override { return _isStopped || next == States::Died || next == States::BeatFly; }

private:
    bool _isStopped = false;
};
