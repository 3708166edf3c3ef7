/*
 * Times a gathering action against a progress bar and reports its completion once the bar and a
 * short pause are over. onEnter picks the skill from the current target, turns the actor to it and
 * remembers the target's kind. onUpdate then watches both the clock and the target: if the target
 * vanishes early, the gathering is dropped and another of the same kind is sought. Leaving the
 * state clears the target.
 */
#include "zelgame/scene/components/actor_states/GatherState.h"

#include <utility>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/skill.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/constData/TipDefine.h"

namespace {

Ptr<MonsterVo> gatheredBy(const ActorSo& so) {
    const auto target = so.getTargetObject();
    return target ? target->getVo().as<MonsterVo>() : nullptr;
}

TipDefine::ProgressType progressKindOf(int gatherSkillId) {
    switch (gatherSkillId) {
        case StateConsts::GatherSavePetSkillID: return TipDefine::ProgressType::OnSave;
        case StateConsts::CallBossSKillID: return TipDefine::ProgressType::onCallBoss;
        default: return TipDefine::ProgressType::OnCollect;
    }
}

}  // namespace

void GatherState::onEnter(const ActorStateArgs& args) {
    constexpr double PAUSE_AFTER_BAR = 0.1;
    showIfInView();
    const int skillId = takeGatherSkill();
    const auto skill = ConfigManager::getSkill(skillId);
    // Whole seconds only: a sing_time of 3500 gives a bar of 3 seconds and a gatherTime of 3.1.
    // Without a skill row the bar is 0 and only the pause remains.
    const int barSeconds = skill ? skill->sing_time / 1000 : 0;
    _info = {barSeconds + PAUSE_AFTER_BAR, skill ? skill->sing_describe : ""};
    _currentTime = 0;
    _barSeconds = barSeconds;
    const auto thing = gatheredBy(_so);
    // Zero means that no kind is known, which switches off the check for a vanished target in
    // onUpdate.
    _thingKind = thing ? thing->getConfigID() : 0;
    _complateCallback = std::get<GatherArgs>(args).onComplete;
    TipController::get().showProgress(barSeconds, {}, progressKindOf(skillId));
}

void GatherState::onLeave(States) {
    _so.resetTargetID();
}

void GatherState::onUpdate(double dt) {
    _currentTime += dt;
    // The server takes a thing away a little after the bar is full; one gone before then was another's.
    if (_thingKind != 0 && !_so.getTargetObject() && _currentTime < _barSeconds) return turnToAnotherOfItsKind();
    if (_currentTime < _info.gatherTime || !_complateCallback) return;
    // Taken out of the member before it runs, so later updates stop at the empty check above and
    // completion is reported once.
    const Callback<> onComplete = _complateCallback.take();
    // Comes before onComplete, which may lead out of this state, and onLeave resets the target
    // that is read here.
    if (const auto gathered = gatheredBy(_so)) fireGlobalEvent(Event::GatherComplete{gathered->getConfigID()});
    onComplete();
}

void GatherState::turnToAnotherOfItsKind() {
    // Clearing the member keeps a later update from turning away a second time; the local copy
    // still tells the controller what to look for.
    const int kind = std::exchange(_thingKind, 0);
    // An abandoned gathering must not report completion, so its callback is dropped before the
    // actor goes idle.
    _complateCallback = {};
    TipController::get().hideProgress();
    _so.doIdle();
    SceneController::get().playerGatherTask(kind);
}

void GatherState::onCreateRo() {
    if (_so.getIsInSwimArea()) return;
    _so.playBodyPartStateAnimation(_so.getIsRideUp() ? Actions::RideStand : Actions::Stand, true);
}

int GatherState::takeGatherSkill() {
    const auto target = _so.getTargetObject();
    // With no target, or one of another type, the general gathering skill is used and the actor
    // keeps its direction.
    if (!target || !(target->isMonsterType() || target->isCollectType())) return StateConsts::GatherSkillID;
    _so.setDirToTarget(target);
    // Relies on monster and collect targets both carrying a MonsterVo.
    return gatheredBy(_so)->getCollectSkillId();
}
