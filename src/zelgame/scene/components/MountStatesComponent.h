// The machine that has a player either riding or on foot.
#pragma once

#include "zelgame/scene/components/mount_states/MountState.h"

class MountStatesComponent : public StatesComponent<MountStates, MountArgs, MountState> {
public:
    explicit MountStatesComponent(ActorSo& so) : _so(so) {}

    /// Adds `Down` and `Up`, and starts in `Up`.
    void initDefaultStates();

private:
    ActorSo& _so;
};
