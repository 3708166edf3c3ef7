// A jump in a straight line. One that starts in the air is a double jump: slower, and from the height it has.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

class JumpState : public ActorState {
public:
    explicit JumpState(ActorSo& so) : ActorState(so, States::Jump) {}

    void onEnter(const ActorStateArgs& args) override;
    /// A jump cut short ends where the body is; a double jump starts its own move from there.
    void onLeave(States) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    bool canChangeTo(States next) override;

private:
    void initJumpHeightData();
    double heightNow() const;
    void land();

    Callback<> _completeCallback;
    double _jumpTime = 0;
    double _accuTime = 0;
    double _startHeight = 0;
    double _height = 0;
    /// Of the curve's middle above its start.
    double _rise = 0;
    double _curveTime = 0;
    bool _secondJump = false;
    bool _isComplete = true;
};

/// Death, being thrown and a map change end a jump or a flight at any time.
constexpr bool interruptsLeap(States next) {
    return next == States::Died || next == States::BeatFly || next == States::ChangeMapUp ||
           next == States::ChangeMapDown;
}
