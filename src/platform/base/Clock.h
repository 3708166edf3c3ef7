// The source of time. The game takes one from outside, so that tests step it and never sleep.
#pragma once

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start. Never goes back.
    virtual double steadySeconds() const = 0;
    /// Seconds since 1970 by the device's calendar clock.
    virtual double unixSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double steadySeconds() const override;
    double unixSeconds() const override;
};

/// Moves only when told to.
class SteppedClock final : public Clock {
public:
    /// Wednesday 7 January 2026, 12:00 UTC.
    static constexpr double DEFAULT_START = 1'767'787'200;

    explicit SteppedClock(double unixStart = DEFAULT_START) : _unixStart(unixStart) {}

    void advance(double seconds) { _elapsed += seconds; }
    double steadySeconds() const override { return _elapsed; }
    double unixSeconds() const override { return _unixStart + _elapsed; }

private:
    double _unixStart;
    double _elapsed = 0;
};
