/*
 * Plays an actor's reactions to being hit and decides which states may interrupt them. Flinching
 * counts finished hurt actions, sliding back waits for the mover and the action together, and
 * being thrown passes completion straight to the mover. The first two treat a missing render
 * object as a finished action, so an actor out of view cannot hold up its caller. A throw yields
 * only to death, while a stun lasts until stopDizzy, death or a throw.
 */
#include "zelgame/scene/components/actor_states/HitStates.h"

#include "core/GameMode.h"
#include "core/utils/Math.h"
#include "platform/base/Random.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

// The main player's own blow carries its point of origin; for other attackers the current position
// is looked up. An attacker no longer in the scene gives no origin, and BeatFlyState then
// completes without moving the actor.
std::optional<engine::Vec2> originOfBlow(const BeatFlyArgs& blow) {
    if (blow.attackerId == MainPlayData::get().playerId) return blow.attackPoint;
    const auto attacker = SceneController::getActorSo(blow.attackerId);
    return attacker ? std::optional(attacker->getPosition()) : std::nullopt;
}

int rollBeatFlyHeight(int skillId) {
    constexpr int LOWEST = 50;
    constexpr int HIGHEST = 70;
    // Height 0 makes the throw a flat slide; it applies when no skill is given or the skill is
    // listed as one that does not lift.
    if (skillId == 0 || StateConsts::MonsterDeadNoFlyHeight.contains(skillId)) return 0;
    return game().random().between(LOWEST, HIGHEST);
}

}  // namespace

void HurtState::onEnter(const ActorStateArgs& args) {
    const auto& hurt = std::get<HurtArgs>(args);
    _hurtNum = hurt.count;
    _completeCallback = hurt.onComplete;
    playHurt();
}

void HurtState::onUpdate(double) {
    // The action's end never comes for one that has left the view.
    if (!_so.getRo()) _completeCallback.take()();
}

bool HurtState::canChangeTo(States next) {
    // Only monsters are held in the flinch; other actors may go to any state at once.
    return !_so.isMonsterType() || next == States::Died || next == States::Idle || next == States::BeatBack ||
           next == States::BeatFly;
}

void HurtState::playHurt() {
    if (!_so.getRo()) return _completeCallback.take()();
    _so.playBodyPartStateAnimation(Actions::Hurt, false, {this, &HurtState::onHurtPlayed}, true);
}

void HurtState::onHurtPlayed() {
    // A count of 3 plays the action three times: the counter drops to 2 and 1, replaying each
    // time, then to 0 and completes. A count of 1 or less still plays once.
    if (--_hurtNum > 0) return playHurt();
    _completeCallback.take()();
}

void BeatBackState::onEnter(const ActorStateArgs& args) {
    const auto& slide = std::get<PointArgs>(args);
    // Both flags are cleared before the slide and the action start, since each start hands out a
    // callback that sets one of them.
    _moveComplete = _animeComplete = false;
    _completeCallback = slide.onComplete;
    _so.moveControl().moveTo({.target = slide.point,
                              .speed = BattleConsts::BEAK_BACK_SPEED,
                              .onComplete = {this, [this] { finishPart(_moveComplete); }},
                              .faceBack = true});
    _so.playBodyPartStateAnimation(Actions::Hurt, false, {this, [this] { finishPart(_animeComplete); }}, true);
}

void BeatBackState::onUpdate(double) {
    // Stands in for the action's end only; the slide must still finish before completion is
    // reported.
    if (!_so.getRo()) finishPart(_animeComplete);
}

void BeatBackState::finishPart(bool& part) {
    part = true;
    if (_moveComplete && _animeComplete) _completeCallback.take()();
}

void BeatFlyState::onEnter(const ActorStateArgs& args) {
    const auto& blow = std::get<BeatFlyArgs>(args);
    showIfInView();
    const auto origin = originOfBlow(blow);
    if (!origin) return blow.onComplete();
    // The target lies on the line from the blow's origin through the actor, so the actor is thrown
    // away from the attacker, with faceBack set for the flight.
    _so.moveControl().moveTo(
        {.target = Math::getExtendPt(*origin, _so.getPosition(), StateConsts::BeatFlyDistance, true),
         .speed = BattleConsts::BEAK_FLY_SPEED,
         .onComplete = blow.onComplete,
         .faceBack = true,
         .noPathSync = true,
         .arcHeight = static_cast<double>(rollBeatFlyHeight(blow.skillId))});
}

void BeatFlyState::onCreateRo() {
    _so.playBodyPartStateAnimation(Actions::Hurt, false, {}, true);
    // An actor hit while swimming is shown with its full body during the throw, not with the
    // swimming part.
    _so.getRo()->setPartVisible(Parts::SwimBody, false);
    _so.getRo()->setPartVisible(Parts::Body, true);
}

void DizzyState::onEnter(const ActorStateArgs&) {
    showIfInView();
    // Cleared on each entry, or an earlier stopDizzy would let the new stun be left at once.
    _isStopped = false;
}

void DizzyState::onCreateRo() {
    // While the mount is changing, no action is started here, just as in IdleState.
    if (_so.getRideIsChanging()) return;
    _so.playBodyPartStateAnimation(_so.getIsRideUp() ? Actions::RideStand : Actions::Stand, true);
}
