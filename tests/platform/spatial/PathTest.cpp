/*
 * Checks path finding on cell maps, then routes in map units built on it. Random maps are searched
 * both by the code under test and by a simple search written here, whose distances serve as the
 * truth; the other tests use small maps drawn as text with answers worked out by hand. RouteFinder
 * adds a cell size, stop radii and links between regions that no walk connects.
 */
#include <map>
#include <queue>
#include <string>

#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/spatial/JumpPointSearch.h"
#include "platform/spatial/RouteFinder.h"

namespace spatial {
namespace {

/// The first text is row 0; "#" is blocked.
MapGrid gridOf(const std::vector<std::string>& rows) {
    return {countOf(rows.front()), countOf(rows), [&](int x, int y) { return rows[y][x] != '#'; }};
}

// Visits cells in order of distance and returns the shortest distance to each one that can be
// reached. A blocked start gives an empty map.
std::map<std::pair<int, int>, double> distancesCellByCell(const MapGrid& grid, Cell start) {
    std::map<std::pair<int, int>, double> distances;
    // The queue hands out its largest entry first, so distances are stored negated to get the
    // nearest.
    std::priority_queue<std::tuple<double, int, int>> open;
    if (grid.isTileCanWalk(start.x, start.y)) open.emplace(0, start.x, start.y);
    while (!open.empty()) {
        const auto [negated, x, y] = open.top();
        open.pop();
        // The first time a cell comes out its distance is final; later entries for it are longer
        // or equal and are dropped.
        if (!distances.try_emplace({x, y}, -negated).second) continue;
        for (const int toX : {x - 1, x, x + 1}) {
            for (const int toY : {y - 1, y, y + 1}) {
                // A diagonal step needs both cells beside it free as well, the same rule that the
                // path finder is held to.
                if (!grid.isTileCanWalk(toX, toY) || !grid.isTileCanWalk(toX, y) || !grid.isTileCanWalk(x, toY))
                    continue;
                open.emplace(negated - std::hypot(toX - x, toY - y), toX, toY);
            }
        }
    }
    return distances;
}

double walkedLength(const MapGrid& grid, const MapPointList& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Measuring also checks that each leg is free of obstacles, so a path cannot look short by
        // crossing a wall.
        EXPECT_FALSE(grid.findObstacle(path[i - 1].centre(), path[i].centre()));
        length += (path[i].centre() - path[i - 1].centre()).length();
    }
    return length;
}

TEST(PathFinder, IsAsShortAsAFullSearchOnRandomMaps) {
    constexpr int SIDE = 20;
    Random random(7);
    for (int map = 0; map < 40; ++map) {
        // The share of blocked cells rises from 0 to 39 percent. The lambda draws a new number on
        // each call, so the comparison holds only if the grid keeps what it was told at
        // construction.
        const MapGrid grid(SIDE, SIDE, [&](int, int) { return !random.chance(map / 100.0); });
        const Cell start{random.between(0, SIDE - 1), random.between(0, SIDE - 1)};
        const auto distances = distancesCellByCell(grid, start);
        for (int query = 0; query < 60; ++query) {
            // From -1 to 20, so some goals lie just off the map, where the path must be empty.
            const Cell goal{random.between(-1, SIDE), random.between(-1, SIDE)};
            const auto shortest = findIn(distances, std::pair{goal.x, goal.y});
            const auto path = JumpPointSearch::shortestPath(grid, start, goal);
            ASSERT_EQ(path.empty(), !shortest);
            if (!shortest) continue;
            ASSERT_NEAR(walkedLength(grid, path), *shortest, 1e-9);
            const auto smooth = MapAStar::pathFind(grid, start, goal);
            // The smoothed path may cross cells at any angle, so it can be shorter than the
            // cell-by-cell distance but never longer.
            ASSERT_LE(walkedLength(grid, smooth), *shortest + 1e-9);
            ASSERT_EQ(smooth.front(), start);
            ASSERT_EQ(smooth.back(), goal);
        }
    }
}

TEST(PathFinder, GoesStraightOverOpenGroundButCutsNoCorner) {
    EXPECT_EQ(MapAStar::pathFind(gridOf({".....", "....."}), {0, 0}, {4, 1}), (MapPointList{{0, 0}, {4, 1}}));
    EXPECT_EQ(MapAStar::pathFind(gridOf({".#", ".."}), {0, 0}, {1, 1}), (MapPointList{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_TRUE(MapAStar::pathFind(gridOf({".#", "#."}), {0, 0}, {1, 1}).empty());
}

TEST(PathFinder, StraightWalksEndBeforeTheObstacle) {
    const MapGrid grid = gridOf({"...##."});
    EXPECT_TRUE(MapAStar::directWalk(grid, {0, 0}, {2, 0}).arrives);
    const auto stopped = MapAStar::directWalk(grid, {0, 0}, {5, 0});
    EXPECT_FALSE(stopped.arrives);
    EXPECT_EQ(stopped.last, (Cell{2, 0}));
    // From a blocked cell the search runs along the line to the target and takes the first free
    // cell; with only blocked cells on the way there is none.
    EXPECT_EQ(MapAStar::firstPoint(grid, {4, 0}, {0, 0}), (Cell{2, 0}));
    EXPECT_FALSE(MapAStar::firstPoint(grid, {4, 0}, {3, 0}));

    const RouteFinder finder(grid, 40, {});
    // Cells are 40 wide, so the wall starts at 3 * 40 = 120 and the walk ends just short of it.
    // The last point here is moved to the centre of cell 5, 5 * 40 + 20 = 220.
    EXPECT_NEAR(finder.findLastValidPoint({10, 20}, {1e9, 20}).value().x, 119, 0.01);
    EXPECT_EQ(finder.findLastValidPoint({10, 20}, {NAN, 20}), (Point{10, 20}));
    EXPECT_EQ(finder.nearestWalkable({190, 300}), (Point{220, 20}));
}

using Route = std::vector<RoutePoint>;

TEST(RouteFinder, StopsWithinTheRadiusOrAsCloseAsItCan) {
    const MapGrid grid = gridOf({"......##."});
    const RouteFinder finder(grid, 40, {});
    EXPECT_EQ(finder.findRoute({5, 7}, {233, 31}), (Route{{{233, 31}}}));
    // Already within the radius: an empty route, which is not the same as no route.
    EXPECT_EQ(finder.findRoute({20, 20}, {60, 20}, {.stopRadius = 50}), Route{});
    EXPECT_NEAR(finder.findRoute({20, 20}, {220, 20}, {.stopRadius = 50}).value().back().point.x, 170, 0.1);
    // The goal is inside the wall, from 240 to 320, but 260 - 50 = 210 is open ground. For 340 the
    // radius reaches only to 290, still in the wall, so the next query has no route.
    EXPECT_NEAR(finder.findRoute({20, 20}, {260, 20}, {.stopRadius = 50}).value().back().point.x, 210, 0.1);
    EXPECT_FALSE(finder.findRoute({20, 20}, {340, 20}, {.stopRadius = 50}));
    EXPECT_EQ(finder.findRoute({20, 20}, {340, 20}, {.acceptNearest = true}), (Route{{{220, 20}}}));
    EXPECT_EQ(finder.findRoute({250, 20}, {20, 20}), (Route{{{220, 20}}, {{20, 20}}}));
}

TEST(RouteFinder, JumpsBetweenRegionsByTheShorterLinks) {
    const MapGrid grid = gridOf({"..#..#..#.", "..#..#..#.", "..#..#..#."});
    const RouteFinder finder(grid, 10,
                             {{{15, 25}, {35, 25}}, {{15, 5}, {35, 5}}, {{65, 5}, {45, 5}}, {{5, 5}, {85, 5}}});
    EXPECT_EQ(finder.findRoute({5, 5}, {75, 5}),
              (Route{{{15, 5}}, {{35, 5}, true}, {{45, 5}}, {{65, 5}, true}, {{75, 5}}}));
    EXPECT_EQ(finder.findRoute({45, 25}, {5, 25}), (Route{{{35, 25}}, {{15, 25}, true}, {{5, 25}}}));
    EXPECT_FALSE(finder.findRoute({5, 5}, {95, 5}));
}

// A point that is no number lies nowhere: the search for a way to it once went round for ever.
TEST(RouteFinder, APointThatIsNoNumberHasNoWayAndNoGround) {
    const MapGrid grid = gridOf({"......##."});
    const RouteFinder finder(grid, 40, {});
    const Point nowhere{std::nan(""), 20};
    EXPECT_FALSE(finder.findRoute({20, 20}, nowhere));
    // Accepting the nearest place does not help, as no cell is nearest to such a point.
    EXPECT_FALSE(finder.findRoute({20, 20}, nowhere, {.acceptNearest = true}));
    EXPECT_FALSE(finder.findRoute(nowhere, {20, 20}));
    EXPECT_FALSE(finder.isWalkable(nowhere));
    EXPECT_FALSE(finder.nearestWalkable(nowhere));
}

}  // namespace
}  // namespace spatial
