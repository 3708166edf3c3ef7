// Work that a topic's update does once every so many seconds.
#pragma once

namespace dev {

/// Adds up the seconds of the updates it is given, and says when they have come to the interval, counting again from
/// there.
class Interval {
public:
    struct AtOnce {};
    static constexpr AtOnce AT_ONCE{};

    /// The first time comes once the interval has passed.
    Interval() = default;
    /// The first update is a time already.
    explicit Interval(AtOnce) : _isDue(true) {}

    /// True once each time `seconds` have passed since the last time (or the start).
    bool passed(double dt, double seconds) {
        _since += dt;
        if (!_isDue && _since < seconds) return false;
        _isDue = false;
        _since = 0;
        return true;
    }
    /// Counts from now, as at the start without `AT_ONCE`.
    void restart() {
        _isDue = false;
        _since = 0;
    }

private:
    double _since = 0;
    bool _isDue = false;
};

}  // namespace dev
