// The lucky wheel's marker going round its sixteen cells, one cell a step: twenty quick steps at least, then slower
// ones until it reaches a cell of the drawn item. The page moves the marker; this says where and how fast.
#pragma once

#include <vector>

class HappyRollSpin {
public:
    static constexpr int CELL_COUNT = 16;
    /// Steps before the marker may stop, all at the quick pace.
    static constexpr int QUICK_STEPS = 20;
    static constexpr double QUICK_STEP_SECONDS = 0.06;
    static constexpr double SLOW_STEP_SECONDS = 0.08;

    /// Starts from the current cell towards the cells, from 1, that hold the drawn item. With none, the marker stops
    /// one full turn after its quick steps, where it stands.
    void start(std::vector<int> targetCells);
    bool isRunning() const { return _isRunning; }
    /// Where the marker stands: cell 1 at first, then where the last spin left it.
    int currentCell() const { return _current; }
    /// The cell that the coming step reaches.
    int nextCell() const { return _current % CELL_COUNT + 1; }
    /// How long the coming step takes.
    double stepTime() const { return _stepTime; }
    int stepCount() const { return _steps; }
    /// The marker reached the next cell; true when the spin ends there.
    bool arrive();
    /// Ends a spin where it stands, as when its page closes.
    void cut() { _isRunning = false; }

private:
    bool holdsTarget(int cell) const;

    int _current = 1;
    double _stepTime = QUICK_STEP_SECONDS;
    int _steps = 0;
    bool _isRunning = false;
    std::vector<int> _targets;
};
