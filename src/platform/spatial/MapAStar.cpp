/*
 * Builds walks from a grid search and tests straight lines without one. For a walk, an end is
 * chosen in the start's region, the jump point search gives the cells to turn in, and their
 * centres are strung between the two free points. Points that a straight line makes needless are
 * then dropped, and the rest is cut where it enters the stop radius. The version for cells wraps
 * the one for points.
 */
#include "platform/spatial/MapAStar.h"

#include <algorithm>
#include <cmath>

#include "platform/spatial/JumpPointSearch.h"

namespace spatial::MapAStar {
namespace {

/// How far, in cells, a stopped walk stays clear of the obstacle.
constexpr double CLEARANCE = 0.025;
/// A walk ends this share of the stop radius from its target, so that the caller's own range test passes.
constexpr double SAFELY_INSIDE = 0.999;

// Without acceptNearest, a replacement must lie within the stop radius; with a radius of 0 an
// unreachable target therefore gives nothing.
std::optional<Point> chooseEnd(const MapGrid& grid, int region, Point target, PathOptions options) {
    if (grid.regionOf(MapGrid::cellAt(target)) == region) return target;
    const auto nearest = grid.nearestWalkable(target, options.acceptNearest ? INFINITY : options.stopRadius, region);
    return nearest ? std::optional(nearest->centre()) : std::nullopt;
}

/// Leaves out each point whose neighbours can see each other.
std::vector<Point> pullStraight(const MapGrid& grid, const std::vector<Point>& points) {
    std::vector<Point> walk;
    // The last point kept goes as long as the one before it sees the new one: start, A and then B
    // become start, B when the line from start to B is free.
    for (const Point point : points) {
        while (walk.size() >= 2 && !grid.findObstacle(walk[walk.size() - 2], point)) walk.pop_back();
        // Skips repeats, such as a start that is its cell's centre. A leg without length would
        // make endWithin divide by zero.
        if (walk.empty() || walk.back() != point) walk.push_back(point);
    }
    return walk;
}

// Cuts the walk where it first enters the circle around the target. On a leg from (0, 0) to (20,
// 0) with target (12, 3) and radius 5, ahead is 12 and aside is 3 in size, so the entry is 12 - 4
// = 8.
void endWithin(std::vector<Point>& walk, Point target, double radius) {
    for (std::size_t end = 1; end < walk.size(); ++end) {
        const Point leg = walk[end] - walk[end - 1];
        const Point toTarget = target - walk[end - 1];
        const double length = leg.length();
        const double ahead = (toTarget.x * leg.x + toTarget.y * leg.y) / length;
        const double aside = (toTarget.x * leg.y - toTarget.y * leg.x) / length;
        // The line misses the circle, and the root below would be of a negative number.
        if (std::abs(aside) > radius) continue;
        const double entry = ahead - std::sqrt(radius * radius - aside * aside);
        if (entry < 0 || entry > length) continue;
        walk[end] = walk[end - 1] + leg * (entry / length);
        walk.resize(end + 1);
        return;
    }
}

}  // namespace

std::vector<Point> findWalk(const MapGrid& grid, Point start, Point target, PathOptions options) {
    const Cell startCell = MapGrid::cellAt(start);
    const int region = grid.regionOf(startCell);
    if (region == MapGrid::NO_REGION) return {};
    // Already close enough: the walk is the start alone, which differs from the empty list of a
    // failure.
    if ((target - start).length() <= options.stopRadius) return {start};
    const auto end = chooseEnd(grid, region, target, options);
    if (!end) return {};

    std::vector<Point> points{start};
    for (const Cell cell : JumpPointSearch::shortestPath(grid, startCell, MapGrid::cellAt(*end))) {
        points.push_back(cell.centre());
    }
    points.push_back(*end);
    auto walk = pullStraight(grid, points);
    if (options.stopRadius > 0) endWithin(walk, target, options.stopRadius * SAFELY_INSIDE);
    return walk;
}

MapPointList pathFind(const MapGrid& grid, Cell start, Cell target, PathOptions options) {
    MapPointList cells;
    for (const Point point : findWalk(grid, start.centre(), target.centre(), options)) {
        cells.push_back(MapGrid::cellAt(point));
    }
    // Neighbouring points can share a cell, for example when the walk is cut just after a turn.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::optional<Point> findLastValidPoint(const MapGrid& grid, Point start, Point target) {
    const auto stop = grid.findObstacle(start, target);
    if (!stop) return std::nullopt;
    const Point way = target - start;
    // The clearance is a length, so it is divided by that of the walk. A stop exactly on the
    // border x = 5 would count as cell 5, the blocked one; stepping back puts it in cell 4.
    const double share = *stop - CLEARANCE / way.length();
    return share > 0 ? start + way * share : start;
}

StraightWalk directWalk(const MapGrid& grid, Cell start, Cell target) {
    const auto last = findLastValidPoint(grid, start.centre(), target.centre());
    return {.arrives = !last, .last = last ? MapGrid::cellAt(*last) : target};
}

std::optional<Cell> firstPoint(const MapGrid& grid, Cell start, Cell target) {
    const Point way = target.centre() - start.centre();
    // Moves at most one cell per axis and step. The floor of 1 avoids dividing by zero when both
    // cells are the same.
    const double steps = std::max({std::abs(way.x), std::abs(way.y), 1.0});
    for (double step = 0; step <= steps; ++step) {
        const Cell cell = MapGrid::cellAt(start.centre() + way * (step / steps));
        if (grid.isTileCanWalk(cell.x, cell.y)) return cell;
    }
    return std::nullopt;
}

}  // namespace spatial::MapAStar
