/*
 * Gives an actor its set of action states and takes the set down again. Each state is built on the
 * actor it belongs to, and the shared machine of the base class then switches between them by id.
 * The common set and the main player's extra set are added by separate calls.
 */
#include "zelgame/scene/components/ActorStatesComponent.h"

#include "zelgame/scene/components/actor_states/AttackState.h"
#include "zelgame/scene/components/actor_states/ChangeMapStates.h"
#include "zelgame/scene/components/actor_states/DiedState.h"
#include "zelgame/scene/components/actor_states/FlyIntoMapState.h"
#include "zelgame/scene/components/actor_states/FlyState.h"
#include "zelgame/scene/components/actor_states/FreeAttackState.h"
#include "zelgame/scene/components/actor_states/GatherState.h"
#include "zelgame/scene/components/actor_states/GroundStates.h"
#include "zelgame/scene/components/actor_states/HitStates.h"
#include "zelgame/scene/components/actor_states/JumpState.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

void ActorState::showIfInView() {
    // An actor out of view has no render object; its state then has nothing to show yet.
    if (_so.getRo()) onCreateRo();
}

void ActorStatesComponent::initActorStates(ActorSo& so) {
    emplaceState<IdleState>(so);
    emplaceState<MoveState>(so);
    emplaceState<JumpState>(so);
    emplaceState<AttackState>(so);
    emplaceState<FlyState>(so);
    emplaceState<RushState>(so);
    emplaceState<FreeAttackState>(so);
    emplaceState<DizzyState>(so);
    emplaceState<DiedState>(so);
    emplaceState<HurtState>(so);
    emplaceState<BeatBackState>(so);
    emplaceState<BeatFlyState>(so);
    emplaceState<FakeAnimationState>(so);
}

// None of these four is in the common set, so an actor that got only that one cannot enter them.
void ActorStatesComponent::initMainPlayerStates(ActorSo& so) {
    emplaceState<ChangeMapUpState>(so);
    emplaceState<ChangeMapDownState>(so);
    emplaceState<FlyIntoMapState>(so);
    emplaceState<GatherState>(so);
}

void ActorStatesComponent::destroy() {
    // The current state hears of the end first, while it is still in place, because it will get no
    // `onLeave`.
    if (const auto state = getCurState()) state->onActorDestroyed();
    retireStates();
}
