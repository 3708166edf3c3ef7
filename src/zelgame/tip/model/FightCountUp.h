// A fight value that a popup counts up towards its total, in ten steps of a tenth of a second.
#pragma once

#include <algorithm>
#include <cstdint>

class FightCountUp {
public:
    static constexpr double TICK = 0.1;
    static constexpr int STEPS = 10;

    /// What is shown stays where it stands and goes on towards the new total.
    void setTotal(std::int64_t total) {
        _total = total;
        // A small total would give a step of 0, and the value would never move.
        _step = std::max<std::int64_t>(1, total / STEPS);
    }
    void restart() { _shown = 0; }
    void tick() { _shown = std::min(_shown + _step, _total); }

    std::int64_t getShown() const { return _shown; }
    std::int64_t getTotal() const { return _total; }

private:
    std::int64_t _total = 0;
    std::int64_t _step = 1;
    std::int64_t _shown = 0;
};
