/*
 * Runs a best-first search that leaps over open ground by means of the run lengths stored in the
 * grid. The cheapest candidate, by cost so far plus octile distance to the goal, is expanded in
 * the directions that matter after its parent's leg, and each jump that ends somewhere useful
 * records a visit. A cell has at most one visit, and visits name their parents by index, which is
 * how the path is traced back.
 */
#include "platform/spatial/JumpPointSearch.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "platform/base/Numbers.h"

namespace spatial {
namespace {

int signOf(int value) {
    return (value > 0) - (value < 0);
}

/// The length of the shortest eight-way walk over open ground.
double octileDistance(Cell a, Cell b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    // From (0, 0) to (5, 2): two diagonal and three straight steps, about 5.83.
    return std::max(dx, dy) + (std::numbers::sqrt2 - 1) * std::min(dx, dy);
}

}  // namespace

MapPointList JumpPointSearch::shortestPath(const MapGrid& grid, Cell start, Cell goal) {
    const int region = grid.regionOf(start);
    // Also ensures that both cells are on the map and open, as the unchecked indexing further on
    // requires.
    if (region == MapGrid::NO_REGION || region != grid.regionOf(goal)) return {};
    return JumpPointSearch(grid, goal).run(start);
}

JumpPointSearch::JumpPointSearch(const MapGrid& grid, Cell goal)
    : _grid(grid), _goal(goal), _visitByCell(grid._regions.size(), NONE) {}

MapPointList JumpPointSearch::run(Cell start) {
    reach(start, NONE, 0);
    while (!_candidates.empty()) {
        const int visit = _candidates.top().visit;
        _candidates.pop();
        // Tested when taken from the queue, not when first reached, since a cheaper way may still
        // be waiting.
        if (_visits[visit].cell == _goal) return traceBack(visit);
        // A cell whose cost was lowered is queued more than once; later copies end here.
        if (_visits[visit].isExpanded) continue;
        _visits[visit].isExpanded = true;
        expand(visit);
    }
    return {};
}

void JumpPointSearch::expand(int visit) {
    // Copied, because following a direction can grow _visits and move its elements.
    const Cell cell = _visits[visit].cell;
    const int parent = _visits[visit].parent;
    if (parent == NONE) {
        for (const Cell step : {Cell{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            follow(visit, step.x, step.y);
            follow(visit, -step.x, -step.y);
        }
        return;
    }

    // The parent may be many cells back, but legs are straight or diagonal, so the signs give the
    // step.
    const int dx = signOf(cell.x - _visits[parent].cell.x);
    const int dy = signOf(cell.y - _visits[parent].cell.y);
    follow(visit, dx, dy);
    if (dx != 0 && dy != 0) {
        follow(visit, dx, 0);
        follow(visit, 0, dy);
        return;
    }
    for (const Cell side : {Cell{dy, dx}, {-dy, -dx}}) {
        // Turning aside pays only where a wall has just ended on that side; elsewhere an equally
        // short walk turned earlier.
        if (!_grid.opensToSide(_grid.indexOf(cell), dx + dy * _grid.stride(), side.x + side.y * _grid.stride()))
            continue;
        follow(visit, side.x, side.y);
        follow(visit, dx + side.x, dy + side.y);
    }
}

void JumpPointSearch::follow(int visit, int dx, int dy) {
    const Cell from = _visits[visit].cell;
    const int steps = dx != 0 && dy != 0 ? jumpDiagonally(from, dx, dy) : jumpStraight(from, dx, dy);
    if (steps == 0) return;
    const Cell to{from.x + dx * steps, from.y + dy * steps};
    reach(to, visit, _visits[visit].cost + octileDistance(from, to));
}

int JumpPointSearch::jumpStraight(Cell from, int dx, int dy) const {
    // With a run of -6 there are six free steps before a wall: a goal 4 ahead gives 4, no goal
    // gives 0. A goal beyond an opening waits until that opening is visited.
    const int run = _grid._runs[_grid.indexOf(from)][MapGrid::directionOf(dx, dy)];
    if (dx != 0 ? from.y == _goal.y : from.x == _goal.x) {
        const int toGoal = (_goal.x - from.x) * dx + (_goal.y - from.y) * dy;
        if (toGoal > 0 && toGoal <= std::abs(run)) return toGoal;
    }
    return std::max(run, 0);
}

int JumpPointSearch::jumpDiagonally(Cell from, int dx, int dy) const {
    const int rowStep = dy * _grid.stride();
    // Ends at the latest at the grid's blocked border. Each step needs both cells beside it open,
    // so no corner is cut.
    for (int steps = 1;; ++steps) {
        const int index = _grid.indexOf(from);
        if (!_grid.isOpen(index + dx) || !_grid.isOpen(index + rowStep) || !_grid.isOpen(index + dx + rowStep))
            return 0;
        from = {from.x + dx, from.y + dy};
        if (from == _goal || jumpStraight(from, dx, 0) > 0 || jumpStraight(from, 0, dy) > 0) return steps;
    }
}

void JumpPointSearch::reach(Cell cell, int parent, double cost) {
    // A reference, so that the assignment below also enters the new visit for this cell.
    int& visit = _visitByCell[_grid.indexOf(cell)];
    if (visit == NONE) {
        visit = countOf(_visits);
        _visits.push_back({cell, parent, cost});
    } else if (!_visits[visit].isExpanded && cost < _visits[visit].cost) {
        _visits[visit] = {cell, parent, cost};
    } else {
        return;
    }
    _candidates.push({cost + octileDistance(cell, _goal), visit});
}

MapPointList JumpPointSearch::traceBack(int visit) const {
    MapPointList path;
    for (; visit != NONE; visit = _visits[visit].parent) path.push_back(_visits[visit].cell);
    std::ranges::reverse(path);
    return path;
}

}  // namespace spatial
