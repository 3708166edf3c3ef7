// Paces experience books while one is held: one at the touch, then batches at most every half second of the wall
// clock, each as many as the ticks counted since the last, which come faster the longer the hold lasts.
#pragma once

#include <optional>
#include <utility>

class BookHold {
public:
    /// What to use now: a book's place and how many.
    struct Use {
        int book = 0;
        int count = 0;
    };

    /// At every opening of the tab: nothing is held, and the next touch may use at once.
    void reset(double now);
    /// A touch on a book: gives the use when the last one was long enough ago.
    std::optional<Use> touch(int book, double now);
    /// Starts the hold that follows a touch, whatever the touch's use gave: one that failed ends the hold at its
    /// first use, which fails again.
    void start();
    std::optional<Use> tick(double now, double elapsed);
    void release();

    bool isHolding() const { return _isHolding; }
    /// Seconds between ticks at the present speed.
    double interval() const;
    std::optional<int> getHeldBook() const { return _book; }

private:
    std::optional<int> _book;
    bool _isHolding = false;
    int _speed = 1;
    double _counted = 0;
    int _ticks = 0;
    double _lastUse = 0;
};
