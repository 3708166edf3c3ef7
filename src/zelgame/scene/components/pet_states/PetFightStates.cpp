/*
 * Turns a target into attack orders for two kinds of pet. The main pet's state looks at its
 * master's target in steps and strikes, closes in or goes back to following. The other state makes
 * one attempt on entry. Both hand a target out of reach to the mind's lock-on, and the single
 * attempt passes along a callback that enters it again on arrival.
 */
#include "zelgame/scene/components/pet_states/PetFightStates.h"

#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/components/DynamicPetAIComponent.h"
#include "zelgame/scene/components/PetAIComponent.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {
constexpr double FIGHT_STEP_INTERVAL = 0.1;
}

PetFightState::PetFightState(BasePetSo& so, PetAIComponent& ai) : PetState(so, ai, PetAIStates::Fight), _mind(ai) {}

void PetFightState::onEnter(const PetStateArgs&) {
    // Zero lets the first update fight at once instead of after a full interval.
    _untilNextStep = 0;
    _so.doIdle();
}

void PetFightState::onUpdate(double dt) {
    _untilNextStep -= dt;
    if (_untilNextStep > 0) return;
    _untilNextStep = FIGHT_STEP_INTERVAL;
    fight();
}

void PetFightState::onLeave(PetAIStates) {
    _so.moveControl().stop();
}

void PetFightState::fight() {
    const Ptr<ActorSo> target = _so.getMasterSo()->getTarget();
    const std::optional<int> skillId = MainPetData::get().getCurSkillId();
    if (!skillId || !PetAIComponent::canFight(target)) {
        // Until the pet may move, it stays in this state and asks again at the next step.
        if (!_so.getCanChangeToMove()) return;
        _so.doForceIdle();
        return _mind.doFollow();
    }
    _so.setTargetID(target->getId());
    if (isInReach(*target, *skillId)) {
        // Refused while the last attack still plays; the next step tries again.
        _so.doAttack(*skillId, target->getPosition());
    } else {
        _mind.lockAndFight(target, skillId);
    }
}

PetFightOnceState::PetFightOnceState(DynamicPetSo& so, DynamicPetAIComponent& ai)
    : PetState(so, ai, PetAIStates::FightOnce), _figure(so), _mind(ai) {}

void PetFightOnceState::onEnter(const PetStateArgs& args) {
    _finishCallback = args.onFinish;
    const Ptr<ActorSo> target = args.target;
    if (!target) return finish();
    const int skillId = _figure.getVo()->getNormalSkillId();
    if (skillId == 0) return;

    _so.setTargetID(target->getId());
    if (!isInReach(*target, skillId)) return closeIn(*target, skillId);
    if (!DynamicPetAIComponent::canFight(target)) return finish();
    _so.doAttack(skillId, target->getPosition(), {_ai, [this] { finish(); }});
}

void PetFightOnceState::closeIn(ActorSo& target, int skillId) {
    // The finish callback moves into the retry, so that arriving does not yet report the order as
    // done. The target is kept by its id and looked up again, since it may have left the scene
    // during the approach.
    const auto tryAgain = [this, id = target.getId(), onFinish = _finishCallback.take()] {
        _mind.doFightOnce(SceneView::instance()->getActor(id), onFinish);
    };
    _mind.doLockTarget(&target, skillId, {_ai, tryAgain});
}
