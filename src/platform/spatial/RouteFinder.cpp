/*
 * Plans routes in two layers: straight-line distances decide which jump links join the start's
 * region to the target's, then MapAStar walks each stretch on the grid. Points are divided by the
 * tile size on the way in and multiplied by it on the way out, so the private helpers work in cell
 * lengths. The jumps are chosen first, and the walks between them are then joined into one list.
 */
#include "platform/spatial/RouteFinder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"

namespace spatial {
namespace {

/// In cells. The server may push an actor a little way into a wall.
constexpr double STEP_OUT_RANGE = 3;

/// A point that is no number lies nowhere, though its cell would read as the first.
bool isNowhere(Point point) {
    return std::isnan(point.x) || std::isnan(point.y);
}

}  // namespace

RouteFinder::RouteFinder(const MapGrid& grid, double tileSize, const std::vector<JumpLink>& links)
    : _grid(grid), _tileSize(tileSize) {
    // Conversions to cells divide by this; a NaN fails the comparison as well.
    ensure(tileSize > 0, "a map's tiles have no size");
    for (const auto& [a, b] : links) {
        if (!isWalkable(a) || !isWalkable(b)) continue;
        // Kept in cells and once for each direction, so the search needs to look only at where a
        // jump begins.
        _jumps.push_back({toCells(a), toCells(b)});
        _jumps.push_back({toCells(b), toCells(a)});
    }
}

bool RouteFinder::isWalkable(Point point) const {
    return !isNowhere(point) && regionAt(toCells(point)) != MapGrid::NO_REGION;
}

std::optional<Point> RouteFinder::findGround(Point point, double range) const {
    if (regionAt(point) != MapGrid::NO_REGION) return point;
    const auto cell = _grid.nearestWalkable(point, range);
    return cell ? std::optional(cell->centre()) : std::nullopt;
}

std::optional<Point> RouteFinder::nearestWalkable(Point point) const {
    if (isNowhere(point)) return std::nullopt;
    if (isWalkable(point)) return point;
    const auto ground = findGround(toCells(point), INFINITY);
    return ground ? std::optional(*ground * _tileSize) : std::nullopt;
}

std::optional<Point> RouteFinder::findLastValidPoint(Point start, Point target) const {
    const auto last = MapAStar::findLastValidPoint(_grid, toCells(start), toCells(target));
    return last ? std::optional(*last * _tileSize) : std::nullopt;
}

// A best-first search over chains of jumps. A trip that has reached the target's region is queued
// again with its last leg added, and wins only when it comes up as the shortest: at 10 with 20 to
// go it waits as 30, behind a trip of 25.
std::vector<RouteFinder::Jump> RouteFinder::chooseJumps(Point start, Point target) const {
    struct Trip {
        double length;
        Point end;
        std::vector<Jump> jumps;

        bool operator>(const Trip& other) const { return length > other.length; }
    };
    std::priority_queue<Trip, std::vector<Trip>, std::greater<>> trips;
    std::vector<bool> hasLanded(_jumps.size());
    trips.push({0, start, {}});
    while (!trips.empty()) {
        const Trip trip = trips.top();
        trips.pop();
        if (trip.end == target) return trip.jumps;
        const int region = regionAt(trip.end);
        if (region == regionAt(target)) {
            trips.push({trip.length + (target - trip.end).length(), target, trip.jumps});
            continue;
        }
        // Only the first trip to land on a point goes on from it. Trips come up shortest first, so
        // later ones cannot do better. Links that land on the same point are marked together.
        bool isNewPlace = trip.jumps.empty();
        for (int i = 0; i < countOf(_jumps); ++i) {
            if (_jumps[i].to != trip.end || hasLanded[i]) continue;
            hasLanded[i] = true;
            isNewPlace = true;
        }
        if (!isNewPlace) continue;
        for (const Jump& jump : _jumps) {
            if (regionAt(jump.from) != region) continue;
            Trip longer{trip.length + (jump.from - trip.end).length() + (jump.to - jump.from).length(), jump.to,
                        trip.jumps};
            longer.jumps.push_back(jump);
            trips.push(std::move(longer));
        }
    }
    return {};
}

std::optional<std::vector<RoutePoint>> RouteFinder::findRoute(Point start, Point target, PathOptions options) const {
    if (isNowhere(start) || isNowhere(target)) return std::nullopt;
    std::vector<RoutePoint> route;
    if ((target - start).length() <= options.stopRadius) return route;
    options.stopRadius /= _tileSize;
    const Point goal = toCells(target);

    auto place = findGround(toCells(start), STEP_OUT_RANGE);
    if (!place) return std::nullopt;
    if (!isWalkable(start)) route.push_back({*place * _tileSize});

    const auto walkTo = [&](Point end, PathOptions walkOptions) {
        const auto walk = MapAStar::findWalk(_grid, *place, end, walkOptions);
        // The target is handed back as given, since dividing and multiplying by the tile size
        // could change its last digits.
        for (std::size_t i = 1; i < walk.size(); ++i) route.push_back({walk[i] == goal ? target : walk[i] * _tileSize});
        return !walk.empty();
    };
    if (const auto ground = findGround(goal, options.acceptNearest ? INFINITY : options.stopRadius)) {
        for (const Jump& jump : chooseJumps(*place, *ground)) {
            // The caller's options hold for the last walk alone; this one has to end where the
            // jump begins.
            walkTo(jump.from, {});
            route.push_back({jump.to * _tileSize, true});
            place = jump.to;
        }
    }
    // Without ground near the goal no jumps were planned, and this walk alone decides whether
    // there is a route.
    if (!walkTo(goal, options)) return std::nullopt;
    return route;
}

}  // namespace spatial
