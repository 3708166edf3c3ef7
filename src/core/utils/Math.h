// Plane geometry for the scene. Points are in scene pixels, y up.
#pragma once

#include "core/utils/Directions.h"
#include "platform/engine/math/Geometry.h"

namespace Math {

using engine::Vec2;

double getLength(double dx, double dy);
double distance(Vec2 a, Vec2 b);
double distanceXY(double x1, double y1, double x2, double y2);
double distanceWithNoSqrt(Vec2 a, Vec2 b);
double distanceWithNoSqrtXY(double x1, double y1, double x2, double y2);

/// Each direction covers 45 degrees; None when the points coincide.
Directions getDirectionByPoint(Vec2 from, Vec2 to);
/// Diagonals only: straight up or down counts as left, level as down.
Directions getFourDirectionByPoint(Vec2 from, Vec2 to);
/// The point ahead of something that stands at `base`. The ground is seen at a slant, so the diagonals lie flat.
Vec2 getSoDirPt(Vec2 base, Directions facing, double distance);
/// The point `distance` along the line from start to target, measured from the start or from the target. Walls are
/// the caller's business: see FindPathUtil::findLastValidPoint.
Vec2 getExtendPt(Vec2 start, Vec2 target, double distance, bool fromTarget = false);

/// Circles that only touch do not count.
bool isInCircle(Vec2 center1, Vec2 center2, double radius1, double radius2);
/// Whether, seen from the origin, two points lie in almost the same direction.
bool getTargetDirIsNear(Vec2 origin, Vec2 a, Vec2 b);
/// Halves go up.
double round(double number, int decimals = 1);

}  // namespace Math

/// Of an angle in degrees, rounded to a whole one.
namespace CosSinUtil {

double cos(double degrees);
double sin(double degrees);

}  // namespace CosSinUtil
