/*
 * Flattens balls in space into filled outlines on the screen and paints them from back to front.
 * Each added shape is posed with the stance of that moment, projected and stored with a single
 * depth, so a later change of stance leaves it as it is. Drawing only sorts and paints the stored
 * shapes, and can be repeated for one piece after another.
 */
#include "art/figure/Rig.h"

#include <array>

namespace art {
namespace {

/// How far up the screen a step away from the viewer moves a point.
constexpr double GROUND_TILT = 0.4;
/// How squarely a patch must face the viewer to show: one seen more nearly edge-on would be squeezed into a dark strip
/// along its solid's outline, like the slits of a tower's sides seen from its front.
constexpr double EDGE_ON = 0.12;
/// A little towards the viewer of the true directions, which shows more of the face.
constexpr std::array<double, 5> YAW_DEGREES{0, 48, 106, 142, 180};

Point onScreen(Vec world) {
    return {world.x, -world.y - world.z * GROUND_TILT};
}

// Walks the sorted points once in each direction, keeping only strict turns to one side, so
// duplicates and points on a straight edge drop out. It needs at least one point, because each
// pass ends by removing one.
std::vector<Point> convexHull(std::vector<Point> points) {
    std::ranges::sort(points, {}, [](Point p) { return std::pair{p.x, p.y}; });
    std::vector<Point> hull;
    for (int side = 0; side < 2; ++side) {
        // Marks where this pass begins, so that the second cannot pop corners that the first has
        // settled.
        const std::size_t floor = hull.size();
        for (const Point p : points) {
            while (hull.size() >= floor + 2) {
                const Point a = hull.back() - hull[hull.size() - 2], b = p - hull.back();
                if (a.x * b.y - a.y * b.x > 0) break;
                hull.pop_back();
            }
            hull.push_back(p);
        }
        // The last point of a pass is also the first of the next and would otherwise appear twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// One gradient spans the bounds of all the outlines, so the links of a chain shade as a single
// body. Screen y grows downwards, which makes the low corner the upper left.
Brush litFromUpperLeft(const std::vector<std::vector<Point>>& outlines, Color color) {
    Point low = outlines.front().front(), high = low;
    for (const auto& outline : outlines) {
        for (const Point p : outline) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    return Brush::linear(low, high, {color.light(0.35), color.light(0.08), color, color.dark(0.13), color.dark(0.3)});
}

}  // namespace

// A facing outside 1 to 5 makes at() throw; facing 2 gives 48 degrees, about 0.84 radians.
Rig::Rig(int facing) : _yaw(YAW_DEGREES.at(facing - 1) * PI / 180) {}

Vec Rig::orient(Vec direction) const {
    // Pitch and roll come first, while the axes are still the figure's own; spin and yaw share the
    // upright axis and can simply be added.
    return direction.pitched(stance.pitch).rolled(stance.roll).turned(stance.spin + _yaw);
}

Vec Rig::place(Vec point) const {
    // The shift follows the yaw but not the spin, so a lunge keeps its heading while the body
    // whirls.
    return orient(point) + stance.shift.turned(_yaw);
}

std::vector<Point> Rig::outlineOf(const std::vector<Ball>& balls) const {
    std::vector<Point> points;
    for (const Ball& ball : balls) {
        const Point center = onScreen(place(ball.at));
        const int corners = ball.radius > 9 ? 28 : ball.radius > 2.5 ? 14 : 8;
        for (int i = 0; i < corners; ++i)
            points.push_back(center + polar(i * TURN / corners, std::max(0.3, ball.radius)));
    }
    return convexHull(std::move(points));
}

double Rig::depthOf(const std::vector<Ball>& balls) const {
    double sum = 0;
    for (const Ball& ball : balls) {
        const Vec world = place(ball.at);
        // Greater means nearer: height counts a little and distance from the viewer counts
        // against, so a centre at y 50 and z -10 scores 20.
        sum += world.y * 0.2 - world.z;
    }
    return sum / static_cast<double>(balls.size());
}

void Rig::solid(const std::vector<Ball>& balls, Color color, double nearer) {
    _shapes.push_back({{outlineOf(balls)}, color, depthOf(balls) + nearer, piece, true});
}

void Rig::chain(const std::vector<Ball>& balls, Color color, double nearer) {
    Shape shape{{}, color, depthOf(balls) + nearer, piece, true};
    for (std::size_t i = 1; i < balls.size(); ++i) shape.outlines.push_back(outlineOf({balls[i - 1], balls[i]}));
    _shapes.push_back(std::move(shape));
}

void Rig::sheet(const std::vector<std::vector<Ball>>& parts, Color color, double nearer) {
    std::vector<Ball> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    Shape shape{{}, color, depthOf(all) + nearer, piece, true};
    for (const auto& part : parts) shape.outlines.push_back(outlineOf(part));
    _shapes.push_back(std::move(shape));
}

void Rig::patch(const std::vector<Ball>& balls, Color color, Vec outward, bool contour) {
    const bool allRound = outward.x == 0 && outward.y == 0 && outward.z == 0;
    const Vec normal = orient(outward.unit());
    // Measures how far the side faces the viewer. In a level stance, an outward of {0, 0, 1}
    // scores about 0.28 at facing 3 and shows, but -0.67 at facing 2 and is left out.
    if (!allRound && normal.y * GROUND_TILT - normal.z < EDGE_ON) return;
    // Borrowing the depth of the last stored shape ties the patch to it, so some shape must have
    // been added before.
    _shapes.push_back({{outlineOf(balls)}, color, _shapes.back().depth, piece, contour});
}

void Rig::castShadow(double halfWidth, double halfLength) {
    const double across = std::abs(std::sin(_yaw));
    _shadow = {std::lerp(halfWidth, halfLength, across), std::lerp(halfLength, halfWidth, across) * 0.45};
}

Vec Rig::broadside(Vec along) const {
    // The line of sight in the figure's own axes, with spin and yaw undone; the cross product with
    // it is square to both. Pitch and roll do not enter.
    const Vec eye = Vec{0, GROUND_TILT, -1}.turned(-stance.spin - _yaw);
    return Vec{along.y * eye.z - along.z * eye.y, along.z * eye.x - along.x * eye.z, along.x * eye.y - along.y * eye.x}
        .unit();
}

Box Rig::headBox() const {
    return around(onScreen(_head.at), _head.radius);
}

void Rig::draw(Canvas& canvas, Piece shown) const {
    if (shown == Piece::ALL && _shadow.x > 0) {
        const Canvas::Scope scope(canvas);
        canvas.scale(_shadow.x, _shadow.y).glow({}, 1.45, BLACK.alpha(0.55));
    }
    std::vector<const Shape*> order;
    for (const Shape& shape : _shapes) order.push_back(&shape);
    // Equal depths fall back on the address within the vector, which is the order of adding, so
    // patches land on top of their solid.
    std::ranges::sort(order, {}, [](const Shape* shape) { return std::pair{shape->depth, shape}; });

    // Thousands of frames are drawn, and outlines with so many corners look round without round joins.
    const Canvas::Scope settings(canvas);
    cairo_set_line_join(canvas.context(), CAIRO_LINE_JOIN_BEVEL);
    cairo_set_antialias(canvas.context(), CAIRO_ANTIALIAS_FAST);
    bool drawn = false;
    for (const Shape* shape : order) {
        const bool visible = shown == Piece::ALL || shape->piece == shown;
        // Body shapes in front of the shown piece are still visited, to cut away what they hide.
        // Until something is drawn there is nothing to cut, and patches without a contour are
        // skipped.
        if (!visible && !(drawn && shape->piece == Piece::BODY && shape->contour)) continue;
        drawn = true;
        for (const auto& outline : shape->outlines) canvas.polygon(outline);
        if (!visible) {
            // The inner scope confines the clearing operator to this one fill, so that later
            // shapes paint normally.
            const Canvas::Scope scope(canvas);
            cairo_set_operator(canvas.context(), CAIRO_OPERATOR_CLEAR);
            canvas.fill(BLACK);
        } else if (shape->contour) {
            canvas.outlined(litFromUpperLeft(shape->outlines, shape->color), shape->color.dark(0.68), 0.9);
        } else {
            canvas.fill(shape->color);
        }
    }
}

}  // namespace art
