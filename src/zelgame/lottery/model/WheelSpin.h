// The turning of the dungeon-end wheel's pointer, one step a frame: it speeds up for a second, slows down to a crawl,
// and once the server's slot is known runs on to the start of that slot in the next turn, where it stops exactly.
#pragma once

#include <optional>

class WheelSpin {
public:
    static constexpr int SLOT_COUNT = 8;
    static constexpr double SLOT_DEGREES = 45;
    static constexpr double TURN = 360;
    /// Where it would stop without a slot: 1200 turns, never reached before the real stop replaces it.
    static constexpr double FAR_TARGET = 432000;
    static constexpr double SPEED_UP_SECONDS = 1;
    /// Degrees a frame, and their change a frame.
    static constexpr double ACCELERATION = 1.5;
    static constexpr double TOP_SPEED = 40;
    static constexpr double DECELERATION = 2;
    static constexpr double CRAWL_SPEED = 12;

    /// The start of the next full turn after `rotation`, plus the slots before `slot`.
    static double stopFor(double rotation, int slot);
    /// The slot, from 1, that a rotation points at.
    static int slotAt(double rotation);

    void start() { _isSpinning = true; }
    bool isSpinning() const { return _isSpinning; }
    bool isStopped() const { return _rotation >= _target; }
    bool isStopSet() const { return _isStopSet; }
    double getRotation() const { return _rotation; }
    double getSpeed() const { return _speed; }
    /// One frame of `seconds`; `slot` is this wheel's result once it has come. True on the frame that ends the spin.
    bool step(double seconds, std::optional<int> slot);

private:
    bool _isSpinning = false;
    bool _isStopSet = false;
    double _time = 0;
    double _speed = 0;
    double _rotation = 0;
    double _target = FAR_TARGET;
};
