/*
 * Compares the position with the one last passed to the grid, so small steps add up until they
 * count.
 */
#include "zelgame/scene/model/vo/MoveableVo.h"

#include <cmath>

bool MoveableVo::isAoiPosStale() const {
    const engine::Vec2 moved = getPosition() - _lastPosition;
    return std::abs(moved.x) >= UpdateRange || std::abs(moved.y) >= UpdateRange;
}

void MoveableVo::update() {
    if (!isAoiPosStale()) return;
    _lastPosition = getPosition();
    updateAoiPos();
}
