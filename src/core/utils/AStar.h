// The game's door to the grid path finder: the game counts cells from 1, the path finder from 0.
#pragma once

#include <optional>

#include "platform/spatial/MapAStar.h"

namespace AStar {

bool isValid(const spatial::MapGrid& grid, int x, int y);
/// The walk from its start to its end; empty when there is none.
spatial::MapPointList pathFind(const spatial::MapGrid& grid, spatial::Cell start, spatial::Cell end,
                               spatial::PathOptions options = {});

// These two take and give the path finder's own cells, counted from 0.
spatial::StraightWalk pathFindDirection(const spatial::MapGrid& grid, spatial::Cell start, spatial::Cell end);
using spatial::MapAStar::firstPoint;

}  // namespace AStar
