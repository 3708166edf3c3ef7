// Points, sizes, rectangles and affine transforms. Y points up.
#pragma once

#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    float length() const { return __builtin_sqrtf(x * x + y * y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Of length 1; zero stays zero.
    Vec2 normalized() const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto wide, Number auto high)
        : x(static_cast<float>(left)),
          y(static_cast<float>(bottom)),
          width(static_cast<float>(wide)),
          height(static_cast<float>(high)) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    /// Of size zero when the two do not meet.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// The ends of a nine-slice picture left open: its middle runs out to them, without their border and corners, so that
/// two pictures stacked open end to open end read as one.
struct OpenEnds {
    bool top = false;
    bool bottom = false;

    bool operator==(const OpenEnds&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise, in degrees.
    static Affine rotation(float degrees);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool isInvertible() const { return a * d - b * c != 0; }
    /// A transform that flattens the plane has no inverse and gives one that maps every point to the origin.
    Affine inverse() const;
    /// How much a length along each axis grows; never negative.
    Vec2 scale() const { return {Vec2(a, b).length(), Vec2(c, d).length()}; }
};

}  // namespace engine
