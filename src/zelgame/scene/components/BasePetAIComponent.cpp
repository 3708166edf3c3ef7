/*
 * Runs the part of a pet's mind that all pets share. Each frame the current state is updated
 * first, and about ten times a second the subclass decides what comes next, told only whether the
 * master is near. Without a master, or once the pet is destroyed, both stand still.
 */
#include "zelgame/scene/components/BasePetAIComponent.h"

#include "zelgame/scene/components/pet_states/PetFollowStates.h"
#include "zelgame/scene/components/pet_states/PetLockTargetState.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"
#include "zelgame/scene/subcontroller/TargetController.h"

namespace {
constexpr double PET_DECISION_INTERVAL = 0.1;
}

bool BasePetAIComponent::canFight(Ptr<ActorSo> target) {
    return target && !target->isCollectType() && TargetController::get().checkIsTargetCanAttack(target);
}

BasePetAIComponent::BasePetAIComponent(BasePetSo& so) : _so(so) {
    emplaceState<PetFollowState>(so, *this);
    emplaceState<PetFastFollowState>(so, *this);
    emplaceState<PetLockTargetState>(so, *this);
}

void BasePetAIComponent::onUpdate(double dt) {
    const Ptr<ActorSo> master = _so.getMasterSo();
    if (!master || _so.hasDestroy()) return;
    update(dt);
    _updateTime += dt;
    if (_updateTime < PET_DECISION_INTERVAL || !canDecide()) return;
    // The surplus is dropped: with frames of 0.04 s the decision falls on the third, at 0.12 s,
    // and counting starts again from 0.
    _updateTime = 0;
    decide(master->getPosition().distance(_so.getPosition()) < FOLLOW_RANGE);
}

bool BasePetAIComponent::isLockTargetWaiting() const {
    // The cast is valid only because the state's id is checked first.
    return isLockTargetState() && static_cast<const PetLockTargetState&>(*getCurState()).isWaiting();
}

void BasePetAIComponent::doLockTarget(Ptr<ActorSo> target, std::optional<int> skillId, Callback<> onFinish) {
    changeStateForce(PetAIStates::LockTarget, {.target = target, .skillId = skillId, .onFinish = std::move(onFinish)});
}
