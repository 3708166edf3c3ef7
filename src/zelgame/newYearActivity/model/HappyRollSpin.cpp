/*
 * Counts the marker's steps round the ring and decides at each arrival whether the spin goes on,
 * slows down or ends.
 */
#include "zelgame/newYearActivity/model/HappyRollSpin.h"

#include <algorithm>

void HappyRollSpin::start(std::vector<int> targetCells) {
    _targets = std::move(targetCells);
    _stepTime = QUICK_STEP_SECONDS;
    _steps = 0;
    _isRunning = true;
}

bool HappyRollSpin::holdsTarget(int cell) const {
    return std::ranges::find(_targets, cell) != _targets.end();
}

bool HappyRollSpin::arrive() {
    if (!_isRunning) return false;
    _current = nextCell();
    ++_steps;
    if (_steps < QUICK_STEPS) return false;
    _stepTime = SLOW_STEP_SECONDS;
    // Without targets the spin ends at step 36, on the cell of step 20: from cell 1, both are cell
    // 5.
    const bool isLost = _targets.empty() && _steps >= QUICK_STEPS + CELL_COUNT;
    if (holdsTarget(_current) || isLost) _isRunning = false;
    return !_isRunning;
}
