/*
 * Shifts cells on the way into the path finder and back: the game's (1, 1) is the finder's (0, 0).
 * Only pathFindDirection hands its cells on unshifted.
 */
#include "core/utils/AStar.h"

namespace AStar {

bool isValid(const spatial::MapGrid& grid, int x, int y) {
    return grid.isTileCanWalk(x - 1, y - 1);
}

spatial::MapPointList pathFind(const spatial::MapGrid& grid, spatial::Cell start, spatial::Cell end,
                               spatial::PathOptions options) {
    auto path = spatial::MapAStar::pathFind(grid, {start.x - 1, start.y - 1}, {end.x - 1, end.y - 1}, options);
    // Shifted in place; an empty path stays empty.
    for (spatial::Cell& cell : path) cell = {cell.x + 1, cell.y + 1};
    return path;
}

spatial::StraightWalk pathFindDirection(const spatial::MapGrid& grid, spatial::Cell start, spatial::Cell end) {
    return spatial::MapAStar::directWalk(grid, start, end);
}

}  // namespace AStar
