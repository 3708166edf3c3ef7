// The lanterns of the elite cards: a swing in the list's direction, out to its peak and back to rest.
#pragma once

#include <vector>

class LanternSwing {
public:
    static constexpr float Peak = 15;
    static constexpr float StepPerFrame = 2;
    static constexpr float Rest = 0.2F;

    /// Every lantern starts again; `towardsLargerX` turns them the positive way.
    void start(int lanterns, bool towardsLargerX);
    /// One frame; the angles in degrees.
    void step();
    void stop() { _lanterns.clear(); }
    float angle(int lantern) const;
    bool isSwinging() const;

private:
    struct Lantern {
        float angle = 0;
        bool pastPeak = false;
        bool stopped = false;
    };

    std::vector<Lantern> _lanterns;
    float _direction = 1;
};
