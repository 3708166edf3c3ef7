// The pulse of the copy of a flight's target as icons land on it: it grows, holds, shrinks back, lights up and ends.
// Every later arrival holds it longer.
#pragma once

namespace older {

class TargetPulse {
public:
    static constexpr double GROWN_AT = 0.2;
    static constexpr double HOLD_UNTIL = 0.4;
    static constexpr double SHRUNK_AT = 0.6;
    static constexpr double ENDS_AT = 1;
    static constexpr double DELAY_PER_ARRIVAL = 0.2;
    static constexpr float GROWN_SCALE = 1.2F;

    struct Look {
        float scale = 1;
        bool isHighlighted = false;
        bool hasEnded = false;
    };

    /// The first arrival starts the pulse; each later one raises the extra time and pushes back the phases that are
    /// still to come.
    void arrive();
    bool hasStarted() const { return _hasStarted; }
    /// Moves the time on.
    Look step(double seconds);

    double getTime() const { return _time; }
    double getHoldUntil() const { return _holdUntil; }
    double getShrunkAt() const { return _shrunkAt; }
    double getEndsAt() const { return _endsAt; }

private:
    Look lookAt(double time) const;

    bool _hasStarted = false;
    double _time = 0;
    double _extra = 0;
    double _holdUntil = HOLD_UNTIL;
    double _shrunkAt = SHRUNK_AT;
    double _endsAt = ENDS_AT;
};

}  // namespace older
