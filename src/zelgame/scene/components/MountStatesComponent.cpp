/*
 * Registers both mount states with the actor and this machine, and only then enters `Up` as the
 * first.
 */
#include "zelgame/scene/components/MountStatesComponent.h"

#include "zelgame/scene/components/mount_states/MountDownState.h"
#include "zelgame/scene/components/mount_states/MountUpState.h"

void MountStatesComponent::initDefaultStates() {
    emplaceState<MountDownState>(_so, *this);
    emplaceState<MountUpState>(_so, *this);
    changeState(MountStates::Up);
}
