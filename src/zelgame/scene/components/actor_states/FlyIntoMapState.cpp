/*
 * Drives an actor along a parabola by moving only its render object, while the shadow is shifted
 * the opposite way to stay at the landing height. onEnter hides the actor and puts it at the
 * curve's start, onUpdate waits, then advances x and derives y from it, and onLeave makes the
 * actor visible and restores the shadow's offset. Without a render object the state counts as
 * complete from the start.
 */
#include "zelgame/scene/components/actor_states/FlyIntoMapState.h"

#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

constexpr double FLY_IN_PAUSE = 2;
constexpr double FLY_IN_SPEED = 250;
// y = A x^2 + B x + C
constexpr double FLY_IN_A = 0.0016;
constexpr double FLY_IN_B = -2.04;
constexpr double FLY_IN_C = 4608;
// The vertex, where the slope 2Ax + B is zero: 2.04 / 0.0032 = 637.5, at which curveY gives
// 3957.75.
constexpr double FLY_IN_LOWEST_X = -FLY_IN_B / (2 * FLY_IN_A);

}  // namespace

void FlyIntoMapState::onEnter(const ActorStateArgs& args) {
    const auto ro = _so.getRo();
    _isComplete = !ro;
    if (!ro) return;
    onCreateRo();
    const auto shadow = ro->getParts(Parts::ShadowBody);
    _shadowPosition = shadow ? shadow->getPosition() : engine::Vec2();
    _birthPosY = ro->getPosition().y;
    _curPosX = BattleConsts::MAP_CHANGE_EFFECT_FLY_IN_CREATE_POS.x;
    _completeCallback = std::get<CompletionArgs>(args).onComplete;
    _so.setVisible(false);
    placeBody();
}

void FlyIntoMapState::onLeave(States) {
    _so.setVisible(true);
    placeShadow(_shadowPosition);
}

void FlyIntoMapState::onUpdate(double dt) {
    if (_isComplete) return;
    // The pause is spent once: a later entry flies at once.
    if (_waitedTime <= FLY_IN_PAUSE) {
        _waitedTime += dt;
        if (_waitedTime <= FLY_IN_PAUSE) return;
    } else {
        _curPosX += FLY_IN_SPEED * dt;
    }
    _so.setVisible(true);
    placeBody();
    // A place that the curve never comes down to is taken from the curve's lowest point.
    if (curveY() > _birthPosY && _curPosX < FLY_IN_LOWEST_X) return;

    // Must be set before doIdle, because canChangeTo answers with this flag.
    _isComplete = true;
    _so.doIdle();
    _completeCallback.take()();
}

void FlyIntoMapState::onCreateRo() {
    _so.playBodyPartStateAnimation(Actions::Jump1, true);
}

double FlyIntoMapState::curveY() const {
    return (FLY_IN_A * _curPosX + FLY_IN_B) * _curPosX + FLY_IN_C;
}

void FlyIntoMapState::placeBody() {
    if (const auto ro = _so.getRo()) ro->setPosition({_curPosX, curveY()});
    // Body y plus this offset is always _birthPosY, so the shadow stays level while the body
    // descends.
    placeShadow({_shadowPosition.x, _birthPosY - curveY()});
}

void FlyIntoMapState::placeShadow(engine::Vec2 position) {
    const auto ro = _so.getRo();
    if (!ro) return;
    if (const auto shadow = ro->getParts(Parts::ShadowBody)) shadow->setPosition(position);
}
