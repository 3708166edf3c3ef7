// A player rides.
#pragma once

#include "zelgame/scene/components/mount_states/MountState.h"

// The riding half of the mount pair: it gives MountState the mounting curve, the cross-fade and
// the riding actions, and places the rider at saddle height when the change completes.
class MountUpState : public MountState {
public:
    MountUpState(ActorSo& so, MountStatesComponent& states) : MountState(so, states, MountStates::Up) {}

private:
    Leap planLeap() const override;
    Actions getStandActionId() const override { return Actions::RideStand; }
    Actions getMoveActionId() const override { return Actions::RideMove; }
    void fadeStep(double progress) override;
    void onShownAtRest() override;
    void changeStateCompelete() override;
    void placeRider();
};
