// The curves along which jumping and flying bodies rise and fall.
#pragma once

namespace HeightCurve {

inline constexpr double RISING_SHARE = 0.3;

/// From 0 at progress 0, over the apex, to 0 at progress 1, and below that afterwards.
constexpr double parabola(double apex, double progress) {
    return 4 * apex * progress * (1 - progress);
}

/// Bends time so that the apex comes early: a quick rise and a slow fall.
constexpr double quickRise(double progress) {
    if (progress < RISING_SHARE) return progress / RISING_SHARE / 2;
    return 0.5 + (progress - RISING_SHARE) / (1 - RISING_SHARE) / 2;
}

}  // namespace HeightCurve
