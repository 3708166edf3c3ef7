/*
 * Turns an actor towards a wanted direction, either at once or one eighth of a circle at a time as
 * ticks come in. `setState` stores the target, `onUpdate` brings the facing nearer to it, and both
 * end in `changeAtOnce`, the one place that changes the facing and tells the listeners.
 */
#include "zelgame/scene/components/DirectionComponent.h"

#include <array>
#include <numbers>

#include "platform/base/Numbers.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

constexpr int DIRECTION_COUNT = 8;
constexpr int TICKS_PER_TURN_STEP = 5;

bool isFacing(Directions direction) {
    return direction >= Directions::Up && direction <= Directions::LeftUp;
}

Directions stepTowards(Directions from, Directions to) {
    constexpr int LONGEST_TURN = 5;
    const int difference = static_cast<int>(from) - static_cast<int>(to);
    const bool isClockwise = difference > LONGEST_TURN || (difference > -LONGEST_TURN && difference < 0);
    const int next = static_cast<int>(from) + (isClockwise ? 1 : -1);
    // Directions count from 1 to 8, so the step is wrapped from 0: LeftUp (8) to Up (1) differs by
    // 7, goes clockwise to 9, and (9 - 1) mod 8 + 1 gives 1.
    return static_cast<Directions>(floorMod(next - 1, DIRECTION_COUNT) + 1);
}

}  // namespace

void DirectionComponent::setState(Directions direction, bool direct) {
    // A refused call leaves the earlier target in place, so a turn under way is not cancelled.
    if (!isFacing(direction) || _isLocked || !_so.getHasDir() || _so.isThingType()) return;
    _targetDirection = direction;
    if (direct || _so.isMonsterType() || _so.isMainPetType() || _so.getIsStandAttack()) {
        changeAtOnce(direction);
    } else {
        // Counts as a tick of its own, besides those of the regular updates.
        onUpdate();
    }
}

void DirectionComponent::onUpdate() {
    if (_targetDirection == _direction) return;
    if (_ticks == TICKS_PER_TURN_STEP) {
        _ticks = 0;
        changeAtOnce(stepTowards(_direction, _targetDirection));
    }
    // Runs after a turn step too, so the count goes on from 1 and the next step is due five ticks
    // later.
    ++_ticks;
}

Directions DirectionComponent::getViewDir() const {
    switch (_direction) {
        case Directions::LeftDown: return Directions::RightDown;
        case Directions::Left: return Directions::Right;
        case Directions::LeftUp: return Directions::RightUp;
        default: return _direction;
    }
}

engine::Vec2 DirectionComponent::getDirectionVector(double length) const {
    constexpr double SLANT = std::numbers::sqrt2 / 2;
    static constexpr std::array<engine::Vec2, DIRECTION_COUNT> UNIT_VECTORS{
        {{0, 1}, {SLANT, SLANT}, {1, 0}, {SLANT, -SLANT}, {0, -1}, {-SLANT, -SLANT}, {-1, 0}, {-SLANT, SLANT}}};
    return nth(UNIT_VECTORS, static_cast<int>(_direction)) * static_cast<float>(length);
}

void DirectionComponent::changeAtOnce(Directions direction) {
    if (_isLocked || direction == _direction) return;
    // Set before the signal, so that listeners who ask for the facing get the new one.
    _direction = direction;
    directionChanged.emit(direction);
}
