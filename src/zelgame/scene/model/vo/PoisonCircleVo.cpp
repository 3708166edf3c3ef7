/*
 * Tells where a point lies relative to the poison circle and announces when the main player
 * crosses its edge. parseServerData replaces the whole record, and the queries work on the latest
 * one. Where the code chooses by openInnerAndOutterCircle, it takes the outer circle if set, else
 * the single one.
 */
#include "zelgame/scene/model/vo/PoisonCircleVo.h"

#include "core/base/EventBus.h"
#include "core/base/Stage.h"
#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "zelgame/scene/model/SceneModelEvents.h"

namespace {

/// How far the squared distance may exceed the squared radius for a point to count as near the circle.
constexpr double NEAR_THE_EDGE = 10000;

/// Below 0 inside the circle, above 0 outside.
double squaredExcess(engine::Vec2 point, engine::Vec2 center, double radius) {
    // Both terms stay squared to spare a root, so the near margin is not a fixed width: 10000
    // reaches about 41 pixels past a radius of 100, but only 5 past 1000.
    return Math::distanceWithNoSqrt(point, center) - radius * radius;
}

PoisonCircleVo::Containment containmentOf(double excess) {
    return {.isInside = excess < 0, .isNear = excess < NEAR_THE_EDGE};
}

}  // namespace

PoisonCircleVo::PoisonCircleVo() {
    const engine::Size screen = Stage::get().adjustDesignSize;
    _stageDiagonal = Math::getLength(screen.width, screen.height) / MapConsts::EntireScale;
}

void PoisonCircleVo::parseServerData(const PoisonCircleData& data) {
    constexpr auto WAITING = MapConsts::PoisonCircelState::WaitNextShrink;
    // Must run before _data is overwritten: the radius held while waiting is the 100 percent mark
    // of the coming shrink.
    if (_data.curCircleState == WAITING && data.curCircleState != WAITING) _preOutterCircleRadius = _data.outterRadius;
    _data = data;
}

PoisonCircleVo::Containment PoisonCircleVo::isPointInCircle(engine::Vec2 point) const {
    return containmentOf(squaredExcess(point, _data.center, _data.radius));
}

PoisonCircleVo::Containment PoisonCircleVo::isPointInOutterCircle(engine::Vec2 point) const {
    return containmentOf(squaredExcess(point, _data.outterCenter, _data.outterRadius));
}

bool PoisonCircleVo::checkOpenCircleScopeDetection(engine::Vec2 point) const {
    if (!_data.openInnerAndOutterCircle) return squaredExcess(point, _data.center, _data.radius + _stageDiagonal) <= 0;
    return Math::distance(point, _data.outterCenter) + _stageDiagonal >= _data.outterRadius;
}

int PoisonCircleVo::getCircleOverlapPercent() const {
    if (_data.curCircleState == MapConsts::PoisonCircelState::WaitNextShrink) return 100;
    // Shrinking from 1000 to 400, an outer radius of 700 gives 300 * 100 / 600 = 50.
    return floorToInt(
        ratioOr((_data.outterRadius - _data.innerRadius) * 100, _preOutterCircleRadius - _data.innerRadius));
}

void PoisonCircleVo::refreshMainPlayerPos(engine::Vec2 position) {
    if (!_data.showEnterCircleTips) return;
    const double excess = _data.openInnerAndOutterCircle
                              ? squaredExcess(position, _data.outterCenter, _data.outterRadius)
                              : squaredExcess(position, _data.center, _data.radius);
    // Acts only on a crossing, so each event fires once per change. A point exactly on the edge
    // counts as inside.
    if ((excess > 0) == _isInPoisonArea) return;
    _isInPoisonArea = !_isInPoisonArea;
    if (_isInPoisonArea) {
        fireGlobalEvent(Event::EnterPoisonArea{});
    } else {
        fireGlobalEvent(Event::LeavePoisonArea{});
    }
}
