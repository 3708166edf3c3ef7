// Routes over a map in pixels: walks inside the grid's regions, and jumps along the links that join them.
#pragma once

#include <optional>
#include <vector>

#include "platform/spatial/MapAStar.h"

namespace spatial {

/// May be jumped in both directions.
struct JumpLink {
    Point a;
    Point b;
};

struct RoutePoint {
    Point point;
    /// The leg that ends here is a jump.
    bool isJump = false;

    friend bool operator==(const RoutePoint&, const RoutePoint&) = default;
};

class RouteFinder {
public:
    /// The grid must outlive the finder. A link with an end off the walkable ground is left out.
    RouteFinder(const MapGrid& grid, double tileSize, const std::vector<JumpLink>& links);

    /// The points to go to, without the start: none when it is close enough already, nothing when there is no way.
    /// One who stands just inside an obstacle first steps out of it. The stop radius is in pixels.
    std::optional<std::vector<RoutePoint>> findRoute(Point start, Point target, PathOptions options = {}) const;

    bool isWalkable(Point point) const;
    /// The point itself when it is walkable, else the centre of the closest walkable cell.
    std::optional<Point> nearestWalkable(Point point) const;
    /// The last walkable point of a straight walk; nothing when the walk arrives.
    std::optional<Point> findLastValidPoint(Point start, Point target) const;

private:
    struct Jump {
        Point from;
        Point to;
    };

    Point toCells(Point pixels) const { return {pixels.x / _tileSize, pixels.y / _tileSize}; }
    // These work in cell lengths.
    int regionAt(Point point) const { return _grid.regionOf(MapGrid::cellAt(point)); }
    std::optional<Point> findGround(Point point, double range) const;
    /// The jumps to take, chosen by straight distances; none when no jump is needed or none helps.
    std::vector<Jump> chooseJumps(Point start, Point target) const;

    const MapGrid& _grid;
    double _tileSize;
    std::vector<Jump> _jumps;
};

}  // namespace spatial
