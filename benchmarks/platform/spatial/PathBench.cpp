/*
 * Times the game's path search against Boost.Graph's A* on a generated town. One seeded random
 * source lays out the town and then picks long walks across it. Before the timing, the two
 * searches must agree on the length of each walk, so that a quick but wrong search cannot score.
 * ReferenceSearch copies the grid into a graph once, and its construction is not timed.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include "Bench.h"
#include "platform/base/Guard.h"
#include "platform/base/Random.h"
#include "platform/spatial/JumpPointSearch.h"
#include "platform/spatial/MapAStar.h"

namespace {

using spatial::Cell;
using spatial::MapGrid;

constexpr int COLUMNS = 409;
constexpr int ROWS = 281;

/// The size of the largest map, with houses, walls and rocks on about a quarter of it.
MapGrid makeTown(Random& random) {
    struct Obstacle {
        int count, widest, highest;
    };
    // Row by row: cell (5, 2) is at 2 * 409 + 5 = 823, the same numbering that vertexOf uses.
    std::vector<bool> blocked(COLUMNS * ROWS);
    for (const auto [count, widest, highest] : {Obstacle{220, 20, 20}, {25, 90, 2}, {25, 2, 90}, {400, 3, 3}}) {
        for (int i = 0; i < count; ++i) {
            const Cell low{random.between(0, COLUMNS - 1), random.between(0, ROWS - 1)};
            // The far edges are exclusive and cut at the border: a width of 20 from column 400
            // marks columns 400 to 408. Obstacles may overlap.
            const int right = std::min(low.x + random.between(1, widest), COLUMNS);
            const int top = std::min(low.y + random.between(1, highest), ROWS);
            for (int y = low.y; y < top; ++y) {
                for (int x = low.x; x < right; ++x) blocked[y * COLUMNS + x] = true;
            }
        }
    }
    // The predicate refers to a local array, so the grid may call it only while it is being built.
    return {COLUMNS, ROWS, [&](int x, int y) { return !blocked[y * COLUMNS + x]; }};
}

/// Boost.Graph's A* over the same moves, with the same estimate, stopped at the goal.
class ReferenceSearch {
public:
    // Looks at four of the eight directions, because the edges are undirected and the other four
    // are added from the neighbour's side.
    explicit ReferenceSearch(const MapGrid& grid) {
        for (int y = 0; y < ROWS; ++y) {
            for (int x = 0; x < COLUMNS; ++x) {
                for (const Cell to : {Cell{x + 1, y}, {x, y + 1}, {x + 1, y + 1}, {x - 1, y + 1}}) {
                    // A diagonal also needs both cells beside it: (3, 3) to (4, 4) asks for (4, 3)
                    // and (3, 4). For a straight move these two tests repeat the ends. Neighbours
                    // may lie off the map and must be refused here, since vertexOf would turn (-1,
                    // 1) into the last cell of row 0.
                    const bool isFree = grid.isTileCanWalk(x, y) && grid.isTileCanWalk(to.x, to.y) &&
                                        grid.isTileCanWalk(to.x, y) && grid.isTileCanWalk(x, to.y);
                    if (isFree) add_edge(vertexOf({x, y}), vertexOf(to), std::hypot(to.x - x, to.y - y), _graph);
                }
            }
        }
    }

    // Gives infinity if the goal cannot be reached.
    double length(Cell start, Cell goal) {
        const auto estimate = [goal](int vertex) {
            const int dx = std::abs(vertex % COLUMNS - goal.x);
            const int dy = std::abs(vertex / COLUMNS - goal.y);
            // The length on open ground, which no real path undercuts: 5 across and 2 up is two
            // diagonals and three straight steps, about 5.83.
            return std::max(dx, dy) + (std::numbers::sqrt2 - 1) * std::min(dx, dy);
        };
        // The search has no way to stop early, so the visitor throws when the goal is taken from
        // the queue. With this estimate the goal's length is final by then.
        try {
            boost::astar_search(
                _graph, vertexOf(start), estimate,
                boost::predecessor_map(_parents.data()).distance_map(_lengths.data()).visitor(StopAt(vertexOf(goal))));
        } catch (const Arrival&) {
            return _lengths[vertexOf(goal)];
        }
        return INFINITY;
    }

private:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, double>>;
    struct Arrival {};
    struct StopAt : boost::default_astar_visitor {
        explicit StopAt(std::size_t vertex) : goal(vertex) {}
        void examine_vertex(std::size_t vertex, const Graph&) const {
            if (vertex == goal) throw Arrival{};
        }

        std::size_t goal;
    };

    static std::size_t vertexOf(Cell cell) { return cell.y * COLUMNS + cell.x; }

    Graph _graph{COLUMNS * ROWS};
    // Kept between searches to spare their allocation; Boost resets both arrays for all cells at
    // the start of each search.
    std::vector<std::size_t> _parents = std::vector<std::size_t>(COLUMNS * ROWS);
    std::vector<double> _lengths = std::vector<double>(COLUMNS * ROWS);
};

// Draws again until both ends lie in one region, so the town must have a region that reaches both
// sides. Starts lie in columns up to 68 and goals from 340 on, at least 272 columns apart.
std::vector<std::pair<Cell, Cell>> pickLongWalks(const MapGrid& grid, Random& random) {
    constexpr std::size_t COUNT = 20;
    std::vector<std::pair<Cell, Cell>> walks;
    while (walks.size() < COUNT) {
        const Cell start{random.between(0, COLUMNS / 6), random.between(0, ROWS - 1)};
        const Cell goal{COLUMNS - 1 - random.between(0, COLUMNS / 6), random.between(0, ROWS - 1)};
        // Two blocked cells would otherwise pass as sharing a region.
        const int region = grid.regionOf(start);
        if (region != MapGrid::NO_REGION && region == grid.regionOf(goal)) walks.emplace_back(start, goal);
    }
    return walks;
}

double lengthOf(const spatial::MapPointList& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += (path[i].centre() - path[i - 1].centre()).length();
    return length;
}

}  // namespace

// Our side is timed with its smoothing.
BENCH_FIGURE(path_speedup, bench::atLeast(10)) {
    Random random(1);
    const MapGrid grid = makeTown(random);
    const auto walks = pickLongWalks(grid, random);
    ReferenceSearch reference(grid);
    for (const auto& [start, goal] : walks) {
        const double length = lengthOf(spatial::JumpPointSearch::shortestPath(grid, start, goal));
        // The tolerance covers rounding, as the two sides add up their steps differently.
        ensure(std::abs(length - reference.length(start, goal)) < 1e-6, "the two searches differ in length");
    }
    return bench::timeRatio(
        [&] {
            for (const auto& [start, goal] : walks) benchmark::DoNotOptimize(reference.length(start, goal));
        },
        [&] {
            for (const auto& [start, goal] : walks) {
                benchmark::DoNotOptimize(spatial::MapAStar::pathFind(grid, start, goal));
            }
        });
}
