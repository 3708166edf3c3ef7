/*
 * Advances the pointer frame by frame until it rests on its target.
 */
#include "zelgame/lottery/model/WheelSpin.h"

#include <algorithm>
#include <cmath>

// From 100 degrees, slot 3 gives 100 + 260 + 90 = 450, which slotAt reads as slot 3 again.
double WheelSpin::stopFor(double rotation, int slot) {
    return rotation + (TURN - std::fmod(rotation, TURN)) + SLOT_DEGREES * (slot - 1);
}

int WheelSpin::slotAt(double rotation) {
    return static_cast<int>(std::floor(std::fmod(rotation, TURN) / SLOT_DEGREES)) + 1;
}

// Seconds only time the switch to braking; the speed itself is in degrees a frame.
bool WheelSpin::step(double seconds, std::optional<int> slot) {
    if (!_isSpinning || isStopped()) return false;
    _time += seconds;
    if (_time > SPEED_UP_SECONDS) {
        // max() returns CRAWL_SPEED itself, so the exact comparison below holds.
        _speed = std::max(_speed - DECELERATION, CRAWL_SPEED);
        // Without this wheel's slot it crawls on, and stops from the rotation of the frame the slot came.
        if (_speed == CRAWL_SPEED && !_isStopSet && slot) {
            _target = stopFor(_rotation, *slot);
            _isStopSet = true;
        }
    } else {
        _speed = std::min(_speed + ACCELERATION, TOP_SPEED);
    }
    _rotation += _speed;
    if (_rotation < _target) return false;
    // Takes back the last frame's overshoot.
    _rotation = _target;
    return true;
}
