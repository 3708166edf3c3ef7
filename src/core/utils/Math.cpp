/*
 * Measures distances, picks directions and places points on the scene's plane. Direction finding
 * sorts an offset by its angle from the vertical and leaves the diagonals to
 * getFourDirectionByPoint, while getSoDirPt goes the other way, from a direction to a step. The
 * functions hold no state.
 */
#include "core/utils/Math.h"

#include <cmath>
#include <numbers>

#include "core/utils/Common.h"
#include "platform/base/Guard.h"

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
// Angles from the vertical: up to 22.5 degrees is up or down, from 67.5 on is left or right, and a
// diagonal lies between.
constexpr double STEEPEST_DIAGONAL = 22.5 * RADIANS_PER_DEGREE;
constexpr double FLATTEST_DIAGONAL = 67.5 * RADIANS_PER_DEGREE;
constexpr double DRAWN_DIAGONAL = 64 * RADIANS_PER_DEGREE;
constexpr double NEAR_ANGLE = 0.1;

engine::Vec2 groundStep(Directions facing) {
    // The step has length 1 in each direction. At 64 degrees a diagonal is about 0.90 across and
    // 0.44 up, so a distance of 100 moves (90, 44).
    const double across = std::sin(DRAWN_DIAGONAL);
    const double up = std::cos(DRAWN_DIAGONAL);
    switch (facing) {
        case Directions::Up: return {0, 1};
        case Directions::RightUp: return {across, up};
        case Directions::Right: return {1, 0};
        case Directions::RightDown: return {across, -up};
        case Directions::Down: return {0, -1};
        case Directions::LeftDown: return {-across, -up};
        case Directions::Left: return {-1, 0};
        case Directions::LeftUp: return {-across, up};
        // None has no step and ends here.
        default: fail("wrong direction!");
    }
}

double wholeDegreesToRadians(double degrees) {
    return std::floor(degrees + 0.5) * RADIANS_PER_DEGREE;
}

}  // namespace

namespace Math {

double getLength(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

double distance(Vec2 a, Vec2 b) {
    return distanceXY(a.x, a.y, b.x, b.y);
}

double distanceXY(double x1, double y1, double x2, double y2) {
    return getLength(x2 - x1, y2 - y1);
}

double distanceWithNoSqrt(Vec2 a, Vec2 b) {
    return distanceWithNoSqrtXY(a.x, a.y, b.x, b.y);
}

double distanceWithNoSqrtXY(double x1, double y1, double x2, double y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

Directions getDirectionByPoint(Vec2 from, Vec2 to) {
    // Without this, equal points would give the angle 0 and come out as Down.
    if (from == to) return Directions::None;
    const Vec2 offset = to - from;
    // Absolute values fold the four quadrants into 0 to 90 degrees; the signs of the offset then
    // choose the side.
    const double fromVertical = std::atan2(std::abs(offset.x), std::abs(offset.y));
    if (fromVertical <= STEEPEST_DIAGONAL) return offset.y > 0 ? Directions::Up : Directions::Down;
    if (fromVertical >= FLATTEST_DIAGONAL) return offset.x > 0 ? Directions::Right : Directions::Left;
    // Neither part of the offset is 0 here, so that function's rules for ties do not come into
    // play.
    return getFourDirectionByPoint(from, to);
}

Directions getFourDirectionByPoint(Vec2 from, Vec2 to) {
    if (from == to) return Directions::None;
    if (to.y > from.y) return to.x > from.x ? Directions::RightUp : Directions::LeftUp;
    return to.x > from.x ? Directions::RightDown : Directions::LeftDown;
}

Vec2 getSoDirPt(Vec2 base, Directions facing, double distance) {
    return base + groundStep(facing) * static_cast<float>(distance);
}

Vec2 getExtendPt(Vec2 start, Vec2 target, double distance, bool fromTarget) {
    return (fromTarget ? target : start) + (target - start).normalized() * static_cast<float>(distance);
}

bool isInCircle(Vec2 center1, Vec2 center2, double radius1, double radius2) {
    // Compares squares to save the root. Radii 3 and 4 with centres 7 apart give 49 < 49, so no.
    return distanceWithNoSqrt(center1, center2) < (radius1 + radius2) * (radius1 + radius2);
}

bool getTargetDirIsNear(Vec2 origin, Vec2 a, Vec2 b) {
    const Vec2 u = a - origin;
    const Vec2 v = b - origin;
    // Cross and dot product give the signed angle between the two directions, with no jump at a
    // full turn to handle. The limit of 0.1 radians is about 5.7 degrees.
    return std::abs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y)) < NEAR_ANGLE;
}

double round(double number, int decimals) {
    // 2.25 to one decimal: 22.5 becomes 23, then about 2.3.
    return static_cast<double>(Common::Rounding(number * std::pow(10.0, decimals))) * std::pow(0.1, decimals);
}

}  // namespace Math

double CosSinUtil::cos(double degrees) {
    return std::cos(wholeDegreesToRadians(degrees));
}

double CosSinUtil::sin(double degrees) {
    return std::sin(wholeDegreesToRadians(degrees));
}
