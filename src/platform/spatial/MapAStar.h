// The grid path finder: shortest walks pulled straight, and tests of straight walks. Cells count from 0.
#pragma once

#include <optional>
#include <vector>

#include "platform/spatial/MapGrid.h"

namespace spatial {

struct PathOptions {
    /// For a target that cannot be reached, go to the reachable place closest to it instead of failing.
    bool acceptNearest = false;
    /// The walk ends as soon as it is this close to the target, which then need not be reachable itself.
    double stopRadius = 0;
};

struct StraightWalk {
    bool arrives = false;
    /// The target, or the last walkable cell before the obstacle.
    Cell last;
};

namespace MapAStar {

/// The start, the corners and the end of the walk; empty when there is none.
MapPointList pathFind(const MapGrid& grid, Cell start, Cell target, PathOptions options = {});
/// The same between free points, in cell lengths.
std::vector<Point> findWalk(const MapGrid& grid, Point start, Point target, PathOptions options = {});

StraightWalk directWalk(const MapGrid& grid, Cell start, Cell target);
/// The last walkable point of a straight walk; nothing when the walk arrives.
std::optional<Point> findLastValidPoint(const MapGrid& grid, Point start, Point target);
/// The first walkable cell on the line from the start to the target.
std::optional<Cell> firstPoint(const MapGrid& grid, Cell start, Cell target);

}  // namespace MapAStar
}  // namespace spatial
