// A player is on foot, with its mount hidden.
#pragma once

#include "zelgame/scene/components/mount_states/MountState.h"

// The on-foot half of the mount pair: it supplies the dismount curve, the fade-out of the mount
// and the walking actions, while MountState runs the leap and calls these overrides.
class MountDownState : public MountState {
public:
    MountDownState(ActorSo& so, MountStatesComponent& states) : MountState(so, states, MountStates::Down) {}

private:
    Leap planLeap() const override;
    Actions getStandActionId() const override { return Actions::Stand; }
    Actions getMoveActionId() const override { return Actions::Move; }
    void fadeStep(double progress) override;
    void onLanded() override;
    void changeStateCompelete() override;
};
