/*
 * Records the body action, its repeat flag and the mount action before playing them, so that a
 * turn can start both again in the new view direction through replayAnimation. Plays end up in
 * playPartsAnimation, which does nothing without render objects or for Actions::None. A movement
 * signal touches the mount parts alone. onCreateRo starts the mount for new render objects but
 * does not replay the body action.
 */
#include "zelgame/scene/components/StateAnimationComponent.h"

#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

/// These follow the body's draw order even when their own animation stays.
constexpr std::array PARTS_ROUND_THE_BODY{Parts::HorseBack, Parts::HorseFront, Parts::ConvoyPet};

}  // namespace

StateAnimationComponent::StateAnimationComponent(ActorSo& actor) : _actor(actor) {
    actor.moveControl().onMoveChanged.connect({this, &StateAnimationComponent::onMoveChanged});
    actor.getDirState().directionChanged.connect({this, &StateAnimationComponent::onDirectionChanged});
}

void StateAnimationComponent::onMoveChanged() {
    const bool isMoving = _actor.moveControl().isMoving();
    // _wasMoving stays as it was while there are no render objects, and onCreateRo sets it afresh.
    // An empty optional equals neither true nor false, so the first change seen with render
    // objects gets through.
    if (!_actor.getRo() || _wasMoving == isMoving) return;
    playMountPartStateAnimation(isMoving);
    _wasMoving = isMoving;
}

void StateAnimationComponent::onCreateRo() {
    // What was seen last may be from before the actor left the view.
    _wasMoving = _actor.moveControl().isMoving();
    playMountPartStateAnimation(*_wasMoving);
}

void StateAnimationComponent::playBodyPartStateAnimation(Actions action, bool repeats, Callback<> onEnd, bool force) {
    _bodyAction = action;
    _bodyRepeats = repeats;
    playPartsAnimation(action, repeats, BodyParts, std::move(onEnd), force);
    followBodyOrder();
}

void StateAnimationComponent::playMountPartStateAnimation(bool isMoving) {
    _mountAction = isMoving ? Actions::RideMove : Actions::RideStand;
    playPartsAnimation(_mountAction, true, MountParts);
}

void StateAnimationComponent::replayAnimation(bool force) {
    followBodyOrder();
    // No completion can be passed on here: playBodyPartStateAnimation moved it into its own play
    // and kept just the action and the repeat flag.
    playPartsAnimation(_bodyAction, _bodyRepeats, BodyParts, {}, force);
    playPartsAnimation(_mountAction, true, MountParts, {}, force);
}

void StateAnimationComponent::followBodyOrder() {
    const auto ro = _actor.getRo();
    // Before the first body action there is no order to follow, so the mount parts keep theirs.
    if (!ro || _bodyAction == Actions::None) return;
    ro->refreshPartsZorder(PARTS_ROUND_THE_BODY, _bodyAction, _actor.getDirState().getViewDir());
}

void StateAnimationComponent::playPartsAnimation(Actions action, bool repeats, std::span<const Parts> ids,
                                                 Callback<> onEnd, bool force) {
    const auto ro = _actor.getRo();
    if (!ro || action == Actions::None) return;
    const DirectionComponent& facing = _actor.getDirState();
    ro->playPartsAnimation(ids, {.action = action,
                                 .direction = facing.getViewDir(),
                                 .repeats = repeats,
                                 .flipped = facing.getViewFlipX(),
                                 .onEnd = std::move(onEnd),
                                 .force = force});
}
