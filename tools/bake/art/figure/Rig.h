// A figure as a heap of rounded solids in space, drawn from any side with an inked contour.
#pragma once

#include <vector>

#include "art/draw/Canvas.h"

namespace art {

/// As the figure sees it: x to its right, y up, z ahead. Its feet stand on the origin.
struct Vec {
    double x = 0, y = 0, z = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }

    Vec unit() const { return *this * (1 / std::max(1e-6, std::hypot(x, y, z))); }
    /// Turned to the right about the upright axis.
    Vec turned(double a) const { return {x * std::cos(a) + z * std::sin(a), y, z * std::cos(a) - x * std::sin(a)}; }
    /// Tipped forwards.
    Vec pitched(double a) const { return {x, y * std::cos(a) - z * std::sin(a), z * std::cos(a) + y * std::sin(a)}; }
    /// Tipped to the right.
    Vec rolled(double a) const { return {x * std::cos(a) + y * std::sin(a), y * std::cos(a) - x * std::sin(a), z}; }
};

inline Vec between(Vec a, Vec b, double share) {
    return a + (b - a) * share;
}

/// The outward side of a patch that shows from everywhere.
constexpr Vec ALL_ROUND{};

struct Ball {
    Vec at;
    double radius = 0;
};

/// The pieces of a figure that can be baked as models of their own.
enum class Piece { ALL, BODY, HAIR, WEAPON, LEFT_WING, RIGHT_WING, FRONT };

class Rig {
public:
    /// `facing` is a drawn direction, 1 (up) to 5 (down).
    explicit Rig(int facing);

    /// Moves all that is added from now on: tipped forwards, then sideways, spun, and shifted.
    struct Stance {
        double pitch = 0, roll = 0, spin = 0;
        Vec shift;
    };
    Stance stance;
    Piece piece = Piece::BODY;

    /// The smooth skin around some balls. `nearer` settles which of two close solids is in front.
    void solid(const std::vector<Ball>& balls, Color color, double nearer = 0);
    /// A bent limb or tail: one solid from each ball to the next, without contours between them.
    void chain(const std::vector<Ball>& balls, Color color, double nearer = 0);
    /// Several smooth skins drawn and outlined as one, without contours between them: a web stretched between bones.
    void sheet(const std::vector<std::vector<Ball>>& parts, Color color, double nearer = 0);
    /// Lies on the solid added before it, and shows only while its `outward` side faces the viewer.
    void patch(const std::vector<Ball>& balls, Color color, Vec outward, bool contour = false);
    void castShadow(double halfWidth, double halfLength);
    void setHead(Ball head) { _head = {place(head.at), head.radius}; }

    /// The spin that would show the figure from its side.
    double spinToProfile() const { return PI / 2 - _yaw; }
    bool showsSide() const { return std::abs(std::cos(_yaw)) < 0.5; }
    bool showsFace() const { return _yaw > PI / 2; }
    /// The direction that is square to `along` and lies flat before the viewer.
    Vec broadside(Vec along) const;
    /// Where the head appears, with the feet at the origin.
    Box headBox() const;
    /// Draws one piece with the feet at the canvas's origin. What the body covers of another piece is left out, so
    /// that the pieces fit together in any order.
    void draw(Canvas& canvas, Piece shown) const;

private:
    struct Shape {
        std::vector<std::vector<Point>> outlines;
        Color color;
        double depth;
        Piece piece;
        bool contour;
    };

    Vec orient(Vec direction) const;
    Vec place(Vec point) const;
    std::vector<Point> outlineOf(const std::vector<Ball>& balls) const;
    double depthOf(const std::vector<Ball>& balls) const;

    double _yaw;
    Ball _head;
    Point _shadow;
    std::vector<Shape> _shapes;
};

}  // namespace art
