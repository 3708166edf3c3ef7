// Which cells of a map can be walked, with what the path finder works out about them once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/spatial/Point.h"

namespace spatial {

/// Cells count from 0. Points are in cell lengths: cell (2, 3) covers x from 2 to 3 and y from 3 to 4.
class MapGrid {
public:
    static constexpr int NO_REGION = 0;

    MapGrid(int columns, int rows, const std::function<bool(int column, int row)>& isWalkable);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    bool isTileCanWalk(int x, int y) const { return regionOf({x, y}) != NO_REGION; }
    /// Two cells have one region exactly when a walk joins them.
    int regionOf(Cell cell) const;

    static Cell cellAt(Point point);
    /// The walkable cell whose centre is closest, at most `range` away, and of the given region if one is given.
    std::optional<Cell> nearestWalkable(Point point, double range, int region = NO_REGION) const;
    /// How far along a straight walk, from 0 to 1, it is stopped; nothing when it arrives. It cuts no corner.
    std::optional<double> findObstacle(Point from, Point to) const;

private:
    friend class JumpPointSearch;

    // The cells are stored inside a blocked border, so that a step needs no bounds test.
    int stride() const { return _columns + 2; }
    int indexOf(Cell cell) const { return (cell.y + 1) * stride() + cell.x + 1; }
    bool isOpen(int index) const { return _regions[index] != NO_REGION; }
    /// A walk by `step` has just passed the end of a wall on that side.
    bool opensToSide(int index, int step, int side) const {
        return isOpen(index + side) && !isOpen(index + side - step);
    }
    static int directionOf(int dx, int dy) { return dx != 0 ? (dx > 0 ? 0 : 1) : (dy > 0 ? 2 : 3); }

    void labelRegions();
    void measureRuns(int dx, int dy);

    int _columns;
    int _rows;
    std::vector<int> _regions;
    /// For each straight direction: n > 0 when a side opens n steps ahead, else minus the free steps before a wall.
    std::vector<std::array<std::int16_t, 4>> _runs;
};

}  // namespace spatial
