/*
 * Holds the vector, rectangle and transform arithmetic that is worked out from its arguments
 * alone, and answers a zero vector, rectangles that do not meet and a flattening transform with a
 * plain value instead of a division by zero.
 */
#include "platform/engine/math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const Rect shared{left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    // Rectangles that only touch share a width or height of 0, so they count as not meeting and
    // the position is dropped too.
    return shared.isEmpty() ? Rect() : shared;
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Affine Affine::rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // With y up, 90 degrees takes (1, 0) to (0, -1).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.center());
    // Absolute values add up the reach of both sides whatever their signs: 4 by 2 turned by 90
    // degrees becomes 2 by 4.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    if (!isInvertible()) return scaling(0, 0);
    const float determinant = a * d - b * c;
    // The last two entries undo the shift in the scaled-back units: scaling by 2 with tx 6 takes x
    // = 1 to 8, and 0.5 * 8 - 3 is 1 again.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
