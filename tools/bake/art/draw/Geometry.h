// Points, boxes and repeatable randomness for drawing. As in picture files, y grows downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace art {

constexpr double PI = std::numbers::pi;
constexpr double TURN = 2 * PI;

struct Point {
    double x = 0, y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline Point polar(double angle, double radius) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double side() const { return std::min(w, h); }
    /// The point at shares of the width and height.
    Point at(double u, double v) const { return {x + w * u, y + h * v}; }
    Point center() const { return at(0.5, 0.5); }
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box part(double u, double v, double width, double height) const {
        return {x + w * u, y + h * v, w * width, h * height};
    }
};

inline Box around(Point center, double radius) {
    return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
}
inline double clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}
inline double fraction(double value) {
    return value - std::floor(value);
}
/// Rises smoothly from 0 at `from` to 1 at `to`.
inline double ramp(double value, double from, double to) {
    const double t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}
inline double easeOut(double t) {
    return 1 - std::pow(1 - clamp01(t), 3);
}
/// One swing from -1 to 1 and back for each whole number.
inline double wave(double t) {
    return std::sin(t * TURN);
}

inline std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

/// Gives the same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    double roll(double low = 0, double high = 1) {
        std::uint64_t z = _state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return low + (high - low) * static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
    }
    Point within(Box box) { return {roll(box.x, box.right()), roll(box.y, box.bottom())}; }
    int pick(int count) { return static_cast<int>(roll(0, count)); }

private:
    std::uint64_t _state;
};

/// Smooth noise between 0 and 1 with features about one unit wide.
inline double noise(double x, double y) {
    const auto corner = [&](int dx, int dy) {
        const auto column = static_cast<std::int64_t>(std::floor(x)) + dx;
        const auto row = static_cast<std::int64_t>(std::floor(y)) + dy;
        return Dice(static_cast<std::uint64_t>(column * 73856093 + row * 19349663)).roll();
    };
    const double u = ramp(fraction(x), 0, 1);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), u), std::lerp(corner(0, 1), corner(1, 1), u),
                     ramp(fraction(y), 0, 1));
}

}  // namespace art
