// One search for a shortest eight-way walk that cuts no corner. It visits only the cells where such a walk may turn.
#pragma once

#include <queue>
#include <vector>

#include "platform/spatial/MapGrid.h"

namespace spatial {

class JumpPointSearch {
public:
    /// The start, the turns and the goal, joined by straight or diagonal legs. Empty, and found without a search, when
    /// the two cells are not of one region.
    static MapPointList shortestPath(const MapGrid& grid, Cell start, Cell goal);

private:
    static constexpr int NONE = -1;

    struct Visit {
        Cell cell;
        int parent;
        double cost;
        bool isExpanded = false;
    };
    struct Candidate {
        double estimate;
        int visit;

        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    JumpPointSearch(const MapGrid& grid, Cell goal);

    MapPointList run(Cell start);
    void expand(int visit);
    void follow(int visit, int dx, int dy);
    // These give the steps to the next cell worth a visit, or 0.
    int jumpStraight(Cell from, int dx, int dy) const;
    int jumpDiagonally(Cell from, int dx, int dy) const;
    void reach(Cell cell, int parent, double cost);
    MapPointList traceBack(int visit) const;

    const MapGrid& _grid;
    Cell _goal;
    std::vector<Visit> _visits;
    std::vector<int> _visitByCell;
    std::priority_queue<Candidate> _candidates;
};

}  // namespace spatial
