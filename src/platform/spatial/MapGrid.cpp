/*
 * Works out at construction what later searches read: walkable cells are marked, connected ones
 * get a common region number, and the free run from each cell is measured in the four straight
 * directions. A blocked border around the stored cells lets steps from an open cell go without
 * bounds tests. The queries change nothing; they look outward in rings for the nearest cell, or
 * follow a line from border to border.
 */
#include "platform/spatial/MapGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"

namespace spatial {
namespace {

// Differs from NO_REGION, so a marked cell counts as open before it has its number. Real regions
// count from 1.
constexpr int UNLABELLED = -1;
// Keeps each run within the 16 bits it is stored in.
constexpr int LONGEST_SIDE = 4096;
/// A line that crosses a column border and a row border this close together goes through their corner.
constexpr double CORNER_TOLERANCE = 1e-9;

/// Follows a line along one axis, from one cell border to the next.
struct BorderCrossing {
    // Works in shares of the whole line. From 2.25 to 6.25 a border comes every 0.25, the first at
    // 0.75 * 0.25 = 0.1875. Without movement the next border stays at infinity.
    BorderCrossing(double from, double to) : step(to > from ? 1 : -1) {
        if (from == to) return;
        interval = 1 / std::abs(to - from);
        next = (step > 0 ? std::floor(from) + 1 - from : from - std::floor(from)) * interval;
    }

    int step;
    double interval = 0;
    double next = std::numeric_limits<double>::infinity();
};

}  // namespace

MapGrid::MapGrid(int columns, int rows, const std::function<bool(int, int)>& isWalkable)
    : _columns(columns), _rows(rows) {
    ensure(columns >= 0 && rows >= 0 && columns <= LONGEST_SIDE && rows <= LONGEST_SIDE, "bad size of a map grid");
    // All cells start blocked, including the border of one cell on each side.
    _regions.resize(static_cast<std::size_t>(stride()) * (rows + 2), NO_REGION);
    _runs.resize(_regions.size());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (isWalkable(x, y)) _regions[indexOf({x, y})] = UNLABELLED;
        }
    }
    labelRegions();
    for (const int sign : {1, -1}) {
        measureRuns(sign, 0);
        measureRuns(0, sign);
    }
}

// As no corner may be cut, diagonal steps join nothing that straight ones do not.
void MapGrid::labelRegions() {
    int region = NO_REGION;
    std::vector<int> pending;
    const auto claim = [&](int index) {
        if (_regions[index] != UNLABELLED) return;
        // Numbered when queued, not when taken out, so no cell is pending twice.
        _regions[index] = region;
        pending.push_back(index);
    };
    for (int seed = 0; seed < countOf(_regions); ++seed) {
        if (_regions[seed] != UNLABELLED) continue;
        ++region;
        claim(seed);
        while (!pending.empty()) {
            const int index = pending.back();
            pending.pop_back();
            for (const int step : {1, -1, stride(), -stride()}) claim(index + step);
        }
    }
}

void MapGrid::measureRuns(int dx, int dy) {
    const int direction = directionOf(dx, dy);
    const int step = dx + dy * stride();
    const int side = dx != 0 ? stride() : 1;
    const int count = countOf(_regions);
    // Against the direction, so that the cell ahead is always done.
    for (int done = 0; done < count; ++done) {
        const int index = step > 0 ? count - 1 - done : done;
        const int ahead = index + step;
        // Leaves the run at 0 for a blocked cell and for one right before a wall.
        if (!isOpen(index) || !isOpen(ahead)) continue;
        const int further = _runs[ahead][direction];
        const bool opens = opensToSide(ahead, step, side) || opensToSide(ahead, step, -side);
        // The sign is carried along while the size grows. Back from a wall the runs are 0, -1, -2;
        // back from an opening they are 1, 2, 3.
        _runs[index][direction] = static_cast<std::int16_t>(opens ? 1 : further + (further > 0 ? 1 : -1));
    }
}

int MapGrid::regionOf(Cell cell) const {
    // Needed in spite of the border: an x too large would index into another row.
    const bool isInside = cell.x >= 0 && cell.x < _columns && cell.y >= 0 && cell.y < _rows;
    return isInside ? _regions[indexOf(cell)] : NO_REGION;
}

Cell MapGrid::cellAt(Point point) {
    return {floorToInt(point.x), floorToInt(point.y)};
}

std::optional<Cell> MapGrid::nearestWalkable(Point point, double range, int region) const {
    if (_columns == 0 || _rows == 0) return std::nullopt;
    const Cell origin{std::clamp(floorToInt(point.x), 0, _columns - 1), std::clamp(floorToInt(point.y), 0, _rows - 1)};
    std::optional<Cell> nearest;
    const auto consider = [&](Cell cell) {
        const int found = regionOf(cell);
        if (found == NO_REGION || (region != NO_REGION && found != region)) return;
        const double distance = (cell.centre() - point).length();
        if (distance < range || (distance == range && !nearest)) {
            range = distance;
            nearest = cell;
        }
    };
    // A centre on this ring is at least ring - 0.5 away. As range shrinks to the best distance so
    // far, a find at 1.2 ends the scan before ring 2.
    for (int ring = 0; ring <= std::max(_columns, _rows) && ring - 0.5 <= range; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            for (const int edge : {-ring, ring}) {
                consider({origin.x + along, origin.y + edge});
                consider({origin.x + edge, origin.y + along});
            }
        }
    }
    return nearest;
}

std::optional<double> MapGrid::findObstacle(Point from, Point to) const {
    Cell cell = cellAt(from);
    // An endless or undefined line would never reach its last cell, so it counts as stopped at
    // once.
    if (!isTileCanWalk(cell.x, cell.y) || !std::isfinite((to - from).length())) return 0;
    const Cell last = cellAt(to);
    BorderCrossing column(from.x, to.x);
    BorderCrossing row(from.y, to.y);
    while (cell != last) {
        // An axis that has reached its last cell moves no further, so rounding cannot carry the
        // walk past the end. Near a corner both axes move together.
        const bool crossesColumn = cell.x != last.x && (cell.y == last.y || column.next <= row.next + CORNER_TOLERANCE);
        const bool crossesRow = cell.y != last.y && (cell.x == last.x || row.next <= column.next + CORNER_TOLERANCE);
        const Cell next{cell.x + (crossesColumn ? column.step : 0), cell.y + (crossesRow ? row.step : 0)};
        // A diagonal move needs both cells beside the corner as well; for a straight one these
        // tests repeat cells already known.
        if (!isTileCanWalk(next.x, next.y) || !isTileCanWalk(next.x, cell.y) || !isTileCanWalk(cell.x, next.y)) {
            // From (0.5, 0.5) to (4.5, 0.5) with cell (2, 0) blocked, this gives 0.375, which is x
            // = 2.
            return std::min(crossesColumn ? column.next : row.next, 1.0);
        }
        if (crossesColumn) column.next += column.interval;
        if (crossesRow) row.next += row.interval;
        cell = next;
    }
    return std::nullopt;
}

}  // namespace spatial
