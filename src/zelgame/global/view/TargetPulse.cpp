/*
 * Derives scale and highlight from elapsed time alone, while arrivals after the first only move
 * the phase boundaries that lookAt() tests in order.
 */
#include "zelgame/global/view/TargetPulse.h"

namespace older {

void TargetPulse::arrive() {
    if (!_hasStarted) {
        _hasStarted = true;
        return;
    }
    _extra += DELAY_PER_ARRIVAL;
    // A second arrival at 0.3 brings _extra to 0.2: the hold then ends at 0.6, the shrinking at
    // 0.8 and the light at 1.2.
    if (_time > GROWN_AT && _time <= _holdUntil) {
        // Computed from the constant, because _extra already holds the sum of all delays.
        _holdUntil = HOLD_UNTIL + _extra;
        _shrunkAt = SHRUNK_AT + _extra;
        _endsAt = ENDS_AT + _extra;
    } else if (_time > _holdUntil && _time <= _shrunkAt) {
        _shrunkAt = SHRUNK_AT + _extra;
        _endsAt = ENDS_AT + _extra;
    } else if (_time > _shrunkAt && _time <= _endsAt) {
        // A late arrival only lengthens the light, and by more.
        constexpr double LATE_FACTOR = 1.2;
        _endsAt = ENDS_AT + LATE_FACTOR * _extra;
    }
}

TargetPulse::Look TargetPulse::step(double seconds) {
    _time += seconds;
    return lookAt(_time);
}

TargetPulse::Look TargetPulse::lookAt(double time) const {
    constexpr float GROWTH = GROWN_SCALE - 1;
    if (time <= GROWN_AT) return {.scale = 1 + GROWTH * static_cast<float>(time / GROWN_AT)};
    if (time <= _holdUntil) return {.scale = GROWN_SCALE};
    if (time <= _shrunkAt) {
        // The divisor is above 0 here, since _holdUntil < time <= _shrunkAt.
        const double share = (time - _holdUntil) / (_shrunkAt - _holdUntil);
        return {.scale = GROWN_SCALE - GROWTH * static_cast<float>(share)};
    }
    if (time < _endsAt) return {.isHighlighted = true};
    return {.isHighlighted = true, .hasEnded = true};
}

}  // namespace older
