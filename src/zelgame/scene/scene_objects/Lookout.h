// For objects that look out for the main player, now and then rather than every frame.
#pragma once

class BaseSo;

/// False at exactly the reach, and without a main player.
bool isMainPlayerWithin(const BaseSo& so, double reach);

class Lookout {
public:
    static constexpr double DEFAULT_INTERVAL = 0.1;

    /// True, and starting over, once more than the interval has passed.
    bool isDue(double dt, double interval = DEFAULT_INTERVAL);

private:
    double _elapsed = 0;
};
