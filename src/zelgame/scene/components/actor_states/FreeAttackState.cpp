/*
 * Runs a timed attack that ends through its completion callback. For the main player with a skill,
 * the skill row replaces the given end time and sets the interval at which targets are gathered,
 * hits shown and the strike sent to the server. For other actors, or skill id 0, only the
 * animation, the optional walk and the end timer run.
 */
#include "zelgame/scene/components/actor_states/FreeAttackState.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/skill.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/actor_states/SkillUse.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/TargetController.h"

void FreeAttackState::onEnter(const ActorStateArgs& args) {
    const auto& attack = std::get<FreeAttackArgs>(args);
    _so.setCurrentSkillId(attack.skillId);
    _skill = _so.isMainPlayerType() && attack.skillId != 0 ? ConfigManager::getSkill(attack.skillId) : nullptr;
    _completeCallback = attack.onComplete;
    _stepSkillId = attack.stepSkillId;
    _endTime = attack.endTime;
    _actTime = _stepTime = 0;
    _complete = false;
    showIfInView();
    if (attack.targetPoint) _so.moveControl().moveTo({.target = *attack.targetPoint, .sync = true});
    if (_skill) startOwnSkill();
}

void FreeAttackState::onLeave(States next) {
    // The death leaves the mover alone for a body that is knocked flying; this walk is no such flight.
    if (next == States::Died) _so.moveControl().stop();
}

void FreeAttackState::onUpdate(double dt) {
    if (_complete) return;
    _actTime += dt;
    _stepTime += dt;
    // The last step comes before the completion, which may start the next attack in this same state.
    if (_skill && _stepTime >= _stepOffsetTime) {
        _stepTime = 0;
        doOnceAttack();
    }
    _complete = _actTime >= _endTime;
    // The flag is set before the callback because canChangeTo reads it, and an attack begun from
    // the callback sets it back to false.
    if (_complete) _completeCallback.take()();
}

void FreeAttackState::onCreateRo() {
    _so.playBodyPartStateAnimation(Actions::FreeAttack1, true);
}

void FreeAttackState::startOwnSkill() {
    constexpr double EARLY_END = 0.05;
    // A pose_time of 2000 with num 4 gives an end time of 1.95 and a step of 0.4875 seconds. The
    // first strike comes on entry, not after a step.
    _endTime = _skill->pose_time / 1000.0 - EARLY_END;
    // A num of zero or less counts as one step, which avoids a division by zero.
    _stepOffsetTime = _endTime / std::max(_skill->num, 1);
    // The cast is reported under the skill's own id and without targets; the strikes that follow
    // use _stepSkillId and carry the targets found at that moment.
    mainPlayerUseSkill(_skill->id, {}, {});
    SkillUse::playSound(_skill->audio_spell);
    doOnceAttack();
}

void FreeAttackState::doOnceAttack() {
    const auto [targets, things] = TargetController::getTargetList(_stepSkillId);
    SkillUse::showHits(_so, *_skill, targets);
    mainPlayerUseSkill(_stepSkillId, targets, things);
}

void FreeAttackState::mainPlayerUseSkill(int skillId, const Targets& targets, const Targets& things) {
    SkillUse::followHitsWhileSteering(_so, targets);
    SceneController::sendBattleSkill(skillId, _so.getPosition(), _so.getPosition(), targets, {}, things);
}
