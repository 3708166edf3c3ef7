/*
 * Steps an actor towards the target of one order at a time. `moveTo` fixes speed, length and
 * difference vector up front; `update` then advances by speed times time, or lands on the target
 * once the step covers what is left. Positions go to the actor's vo, and a synced move also
 * reports steps and paths to the server, each at its own distance. `complete` and `stopHere` both
 * end in `stop`, which clears the completion.
 */
#include "zelgame/scene/components/MoveComponent.h"

#include <algorithm>

#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/HeightCurve.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/SceneUtil.h"

namespace {

// On an extent of 1000, 10 becomes 30 and 990 becomes 970. An extent of 60 or less is left alone,
// as `std::clamp` needs its lower bound not to exceed the upper: 50 would give 30 and 20.
double keepOffBorder(double coordinate, double mapExtent) {
    constexpr double BORDER = 30;
    return mapExtent > 2 * BORDER ? std::clamp(coordinate, BORDER, mapExtent - BORDER) : coordinate;
}

}  // namespace

void MoveComponent::moveTo(MoveOrder order) {
    const engine::Vec2 start = _so.getPosition();
    _order = std::move(order);
    _isMoving = true;
    _speed = std::max(_order.speed.value_or(_so.getVo()->getSpeed()), 0.0);
    // The empty size switches off the border clamp for a player shown in the UI.
    _mapSize = _so.isPlayerShowInUI() ? engine::Size() : SceneUtil::getMapSize();
    _x = start.x;
    _y = start.y;
    _difference = _order.target - start;
    _remainingLength = _totalLength = Math::distance(start, _order.target);
    _elapsed = _ghostTime = 0;
    // 300 pixels at 600 a second make an arc of 0.5 seconds. Zero tells `update` not to touch the
    // height.
    _arcTime = _order.arcHeight > 0 ? ratioOr(_totalLength, _speed) : 0;
    // Must come before any step is taken, because `advance` divides by this length. The completion
    // runs inside this call, with no turn and no path report.
    if (_totalLength == 0) return complete();

    const Directions facing = _order.faceBack ? Math::getDirectionByPoint(_order.target, start)
                                              : Math::getDirectionByPoint(start, _order.target);
    _so.setDirState(facing, !_so.isMainPlayerType());
    if (needSyn() && !_order.noPathSync) reportPath();
    onMoveChanged.emit();
}

void MoveComponent::stop() {
    _isMoving = false;
    _order.onComplete = {};
    onMoveChanged.emit();
}

void MoveComponent::stopHere() {
    if (_isMoving && needSyn()) {
        // `reportPath` sends the order's target, so the target has to become the present position
        // first.
        _order.target = _so.getPosition();
        if (!_order.noPathSync) reportPath();
        sendMoveStepCMD(_order.target);
    }
    stop();
}

void MoveComponent::update(double dt) {
    if (!_isMoving) return;
    if (_arcTime > 0) liftAlongArc();
    _elapsed += dt;
    const double step = _speed * dt;
    // With 5 pixels left, 300 a second and 0.02 seconds, the step is 6, so the actor lands on the
    // target and not 1 pixel past it.
    if (step < _remainingLength) {
        advance(step, dt);
    } else {
        arrive();
    }
}

void MoveComponent::updateSpeed() {
    if (!_order.speed) _speed = std::max<double>(_so.getVo()->getSpeed(), 0);
}

bool MoveComponent::needSyn() const {
    return _order.sync && (_so.isMainPlayerType() || _so.isMainPetType());
}

void MoveComponent::sendMovePathCMD(const std::string& targetId) const {
    if (_so.isMainPlayerType()) {
        SceneController::sendMapPlayermove(_order.moveType, {_order.target}, targetId);
    } else if (_so.isMainPetType()) {
        SceneController::sendMapPetmove(_order.moveType, {_order.target}, targetId);
    }
}

void MoveComponent::sendMoveStepCMD(engine::Vec2 point) const {
    if (_so.isMainPlayerType()) {
        SceneController::sendMapPlayermovestep(point, _order.moveType);
    } else if (_so.isMainPetType()) {
        SceneController::sendMapPetmovestep(point, _order.moveType);
    }
}

void MoveComponent::advance(double step, double dt) {
    // Each axis gets its share of the step: a difference of (300, 400) is 500 long, so a step of
    // 10 adds (6, 8). The remaining length falls by the full step even where the border holds the
    // actor back, so the move still ends.
    _x = keepOffBorder(_x + _difference.x * step / _totalLength, _mapSize.width);
    _y = keepOffBorder(_y + _difference.y * step / _totalLength, _mapSize.height);
    _so.getVo()->setPosition({_x, _y});
    _remainingLength -= step;
    _stepDistance += step;
    _pathDistance += step;
    if (needSyn()) reportProgress();
    _so.updateMoveSceneEffect();
    if (_order.moveType == MoveType::FastMove && _so.isMainPlayerType()) leaveGhosts(dt);
}

void MoveComponent::arrive() {
    // The exact target is written, without the border clamp, so rounding leaves no gap.
    _so.getVo()->setPosition(_order.target);
    if (needSyn()) sendMoveStepCMD(_order.target);
    complete();
}

void MoveComponent::complete() {
    // Taken out before `stop` clears it, and run last, because it may call `moveTo`: a `stop`
    // after that would end the new move.
    const Callback<> onComplete = _order.onComplete.take();
    stop();
    onComplete();
}

void MoveComponent::reportProgress() {
    if (_stepDistance > BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE) {
        // Subtracting keeps the excess: with a limit of 100, a distance of 108 leaves 8 towards
        // the next report.
        _stepDistance -= BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE;
        sendMoveStepCMD({_x, _y});
    }
    if (!_order.noPathSync && _pathDistance > BattleConsts::ROLE_SYN_MAX_DISTANCE) {
        _pathDistance -= BattleConsts::ROLE_SYN_MAX_DISTANCE;
        reportPath();
    }
}

void MoveComponent::reportPath() const {
    sendMovePathCMD(_order.moveType == MoveType::FastMove ? _so.getRushTargetId() : std::string());
}

void MoveComponent::leaveGhosts(double dt) {
    _ghostTime += dt;
    if (_ghostTime < StateConsts::GhostOffsetTime) return;
    _ghostTime = 0;
    _so.doShowGhost();
}

void MoveComponent::liftAlongArc() const {
    if (const auto ro = _so.getRo()) {
        ro->setHeight(HeightCurve::parabola(_order.arcHeight, HeightCurve::quickRise(_elapsed / _arcTime)));
    }
}
