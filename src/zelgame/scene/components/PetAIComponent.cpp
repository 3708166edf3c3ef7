/*
 * Chooses for the main pet between following its master, closing in on a target and fighting.
 * `decide` calls it back when it is too far off and otherwise looks for a fight from an idle
 * follow. A change of the master's target goes past that and locks on at once, with the current
 * skill.
 */
#include "zelgame/scene/components/PetAIComponent.h"

#include "core/base/EventBus.h"
#include "core/utils/Math.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/components/pet_states/PetFadeStates.h"
#include "zelgame/scene/components/pet_states/PetFightStates.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"

PetAIComponent::PetAIComponent(BasePetSo& so) : BasePetAIComponent(so) {
    emplaceState<PetFightState>(so, *this);
    emplaceState<PetFlyHideState>(so, *this);
    emplaceState<PetFlyShowState>(so, *this);
    doFollow();
    EventBus::get().addEventListener<Event::MainPlayerTargetChange>(this, &PetAIComponent::onMasterTargetChangeHandler);
}

void PetAIComponent::lockAndFight(Ptr<ActorSo> target, std::optional<int> skillId) {
    doLockTarget(target, skillId, {this, &PetAIComponent::doFight});
}

void PetAIComponent::decide(bool isInFollowDis) {
    // A pet that waits for its target keeps up with its master all the same.
    if (isFastFollowState() || (isLockTargetState() && !isLockTargetWaiting())) return;
    // Distance comes first: even a fighting pet breaks off to catch up.
    if (!isInFollowDis) {
        doFastFollow();
    } else if (isFollowState() && _so.isIdleState()) {
        checkFight();
    }
}

void PetAIComponent::checkFight() {
    const Ptr<ActorSo> master = _so.getMasterSo();
    const Ptr<ActorSo> target = master->getTarget();
    if (!target) return;
    // Both sides are squared to spare the root, so a range of 300 would be compared as 90000. The
    // range is measured from the master, not from the pet.
    const bool isOutOfRange =
        Math::distanceWithNoSqrt(master->getPosition(), target->getPosition()) > FOLLOW_RANGE * FOLLOW_RANGE;
    if (!isOutOfRange && canFight(target)) doFight();
}

void PetAIComponent::onMasterTargetChangeHandler() {
    const Ptr<ActorSo> master = _so.getMasterSo();
    const Ptr<ActorSo> target = master ? master->getTarget() : nullptr;
    if (canFight(target)) lockAndFight(target, MainPetData::get().getCurSkillId());
}
