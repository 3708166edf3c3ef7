// Counts the pieces of an action (effects, attacks, arrivals) and ends it when the last is done.
#pragma once

#include <functional>

class PieceCounter {
public:
    /// More pieces done than expected change nothing.
    void expect(int pieces, std::function<void()> onAllDone) {
        _expected = pieces;
        _done = 0;
        _onAllDone = std::move(onAllDone);
    }
    void done() {
        if (++_done == _expected && _onAllDone) _onAllDone();
    }
    int doneCount() const { return _done; }
    int expected() const { return _expected; }

private:
    int _expected = 0;
    int _done = 0;
    std::function<void()> _onAllDone;
};
