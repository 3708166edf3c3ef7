/*
 * Steers a figure of the XP call through idling, following and single attacks. It waits idle until
 * a command comes; an attack reports its end to `onAttackOver`, which leads back to following, at
 * once or after a short stay.
 */
#include "zelgame/scene/components/DynamicPetAIComponent.h"

#include "zelgame/scene/components/pet_states/PetFightStates.h"
#include "zelgame/scene/components/pet_states/PetFollowStates.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"

namespace {
/// Longer than any call lasts.
constexpr double FIGURE_FIRST_IDLE_TIME = 100;
/// A figure that fights hand to hand stays by its target for the next wave.
constexpr double FIGURE_LINGER_TIME = 1;
}  // namespace

DynamicPetAIComponent::DynamicPetAIComponent(DynamicPetSo& so) : BasePetAIComponent(so) {
    emplaceState<PetIdleState>(so, *this);
    emplaceState<PetFightOnceState>(so, *this);
    // The idle state must have been added before it can be entered. No callback is given, so
    // nothing follows when the time runs out.
    doIdle(FIGURE_FIRST_IDLE_TIME);
}

void DynamicPetAIComponent::doIdle(double idleTime, Callback<> onFinish) {
    changeStateForce(PetAIStates::Idle, {.time = idleTime, .onFinish = std::move(onFinish)});
}

void DynamicPetAIComponent::doFightOnce(Ptr<ActorSo> target, Callback<> onFinish) {
    changeStateForce(PetAIStates::FightOnce, {.target = target, .onFinish = std::move(onFinish)});
}

void DynamicPetAIComponent::attackOnce(Ptr<ActorSo> target) {
    if (canFight(target)) doFightOnce(target, {this, &DynamicPetAIComponent::onAttackOver});
}

void DynamicPetAIComponent::decide(bool isInFollowDis) {
    // Idling, fighting and a locked target are left alone, however far away the master is.
    if (isFollowState() && !isInFollowDis) doFastFollow();
}

void DynamicPetAIComponent::onAttackOver() {
    // Only a hand-to-hand figure that still has a target lingers, for 1 second; a remote one, or
    // one without a target, follows at once.
    if (!_so.isRemoteType() && _so.getTarget()) {
        doIdle(FIGURE_LINGER_TIME, {this, &DynamicPetAIComponent::doFollow});
    } else {
        doFollow();
    }
}
