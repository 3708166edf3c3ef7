/*
 * Runs the reel through fixed phases, one step() at a time: full speed, slowing, placing the
 * winner's name, then falling until the first cell reaches the stop height. A cell changes its
 * name only as it wraps, so placing waits for the first cell to do so. reset() belongs before
 * start(), which sets the speed and step counts but leaves the cells as they are.
 */
#include "zelgame/petGuildWar/view/LuckyReel.h"

#include <algorithm>

namespace {

constexpr int SLOW_EVERY = 10;

}  // namespace

void LuckyReel::reset(const std::function<std::string(int cell)>& initialName) {
    for (int k = 1; k <= Cells; ++k) {
        _cells.at(k - 1) = {.height = TopHeight - Spacing * static_cast<float>(k - 1), .name = initialName(k)};
    }
    _isStopped = false;
}

void LuckyReel::start() {
    _speed = StartSpeed;
    _fullSteps = FullSpeedSteps;
    _slowSteps = SlowingSteps;
    _isWinnerPlaced = false;
    _isStopped = false;
}

bool LuckyReel::step(const Namer& name) {
    if (_isStopped) return true;
    if (_fullSteps > 0) {
        --_fullSteps;
        move(name, false);
        return false;
    }
    if (_slowSteps > 0) {
        // The speed drops by 2 at every tenth slowing step, from 20 to 2 in nine drops; the tenth
        // is held at 2.
        if (_slowSteps % SLOW_EVERY == 0) _speed = std::max(LowestSpeed, _speed - SpeedDrop);
        --_slowSteps;
        move(name, false);
        return false;
    }
    _speed = std::max(LowestSpeed, _speed - SpeedDrop);
    if (!_isWinnerPlaced) {
        move(name, true);
        return false;
    }
    if (_cells.front().height <= StopHeight + LowestSpeed) {
        stop();
        return true;
    }
    move(name, false);
    return false;
}

void LuckyReel::move(const Namer& name, bool placing) {
    for (int k = 1; k <= Cells; ++k) {
        Cell& cell = _cells.at(k - 1);
        const float lowered = cell.height - _speed;
        if (lowered >= WrapLimit) {
            cell.height = lowered;
            continue;
        }
        const int next = k % Cells + 1;
        // The next cell has not moved yet in this step when its number is higher.
        const float nextHeight = _cells.at(next - 1).height - (next > k ? _speed : 0);
        // Measured from the neighbour to keep the spacing exact: at speed 20, cell 4 goes 5, -15,
        // -35, then wraps above cell 1, now at 95, to 145.
        cell.height = nextHeight + Spacing;
        const bool placesWinner = placing && k == 1;
        cell.name = name(k, placesWinner);
        if (placesWinner) _isWinnerPlaced = true;
    }
}

// Snaps the cells to even places; cell 1, which holds the winner, comes third, at 155 - 2 * 50 =
// 55, the stop height.
void LuckyReel::stop() {
    constexpr std::array<int, Cells> ORDER{3, 4, 1, 2};
    for (int i = 0; i < Cells; ++i) _cells.at(ORDER.at(i) - 1).height = TopHeight - Spacing * static_cast<float>(i);
    _cells.front().isSelected = true;
    _isStopped = true;
}
