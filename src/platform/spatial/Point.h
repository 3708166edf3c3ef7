// Places on a map: free points, and the cells of its grid.
#pragma once

#include <cmath>
#include <vector>

namespace spatial {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

/// A column and a row.
struct Cell {
    int x = 0;
    int y = 0;

    /// In cell lengths.
    Point centre() const { return {x + 0.5, y + 0.5}; }

    friend bool operator==(Cell, Cell) = default;
};

using MapPointList = std::vector<Cell>;

}  // namespace spatial
