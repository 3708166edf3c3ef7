// The signs of bonds and spirits, drawn where the emoji font has only a pair of hearts, which is the love bonds' money,
// or a die, which is the treasure hunt's game: the knot of one heart, tied of red cord, that a beauty and her master
// share when they are as one, and the fairy spirit of the treasure hunt, a mote of light on gauzy wings.
#include <cmath>
#include <utility>

#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color KNOT_RED = rgb(0xd42a36);
constexpr Color KNOT_TASSEL = rgb(0xb81e2a);
constexpr Color FAIRY_GOLD = rgb(0xffe28a);
constexpr Color FAIRY_AZURE = rgb(0x7cc8ff);
constexpr Color WING = rgb(0xcfe8ff);

/// Strokes the last path as the dark edge of a cord of red silk, which its lit core then covers.
void cordEdge(Canvas& c, double width) {
    c.stroke(KNOT_RED.dark(0.6), width + 2.6);
}

/// The knot of one heart: a diamond of red cord woven in a lattice, a loop at its left and right corners, the cord
/// rising from the top to a golden bead, and below a golden cap and a red tassel.
void heartKnot(Canvas& c) {
    c.translate({0, -2});
    constexpr double R = 32, LOOP = 8;
    const auto diamond = [&] { c.polygon({{0, -R}, {R, 0}, {0, R}, {-R, 0}}); };
    const auto loops = [&] {
        for (const double side : {-1.0, 1.0}) c.circle({side * (R + LOOP - 2), 0}, LOOP);
    };
    c.move({0, -R}).line({0, -R - 8});
    cordEdge(c, 5);
    c.move({0, -R}).line({0, -R - 8}).stroke(KNOT_RED, 5);
    loops();
    cordEdge(c, 5);
    loops();
    c.stroke(KNOT_RED.light(0.1), 5);
    diamond();
    lit(c, around({}, R), KNOT_RED, 2.4);
    // The weave: three cords crossing the diamond each way, each over a shadow.
    for (int i = -1; i <= 1; ++i) {
        const double o = i * R / 2;
        for (const double sign : {-1.0, 1.0}) {
            const Point from{-R / 2 + o / 2, sign * (-R / 2 - o / 2)};
            const Point to{R / 2 + o / 2, sign * (R / 2 - o / 2)};
            c.move(from).line(to).stroke(KNOT_RED.dark(0.55), 5);
            c.move(from).line(to).stroke(KNOT_RED.light(0.35), 2.4);
        }
    }
    diamond();
    c.stroke(KNOT_RED.dark(0.6), 2.6);
    c.circle({0, -R - 10}, 5);
    lit(c, around({0, -R - 10}, 5), BRASS, 1.2);
    // The tassel: a golden cap under the lowest corner, and threads fanning out beneath it.
    constexpr double CAP = R - 2, THREADS = R + 5, END = R + 18;
    c.rect({-6, CAP, 12, THREADS - CAP}, 2);
    lit(c, {-6, CAP, 12, THREADS - CAP}, BRASS, 1.2);
    c.move({-6, THREADS}).line({-11, END}).line({11, END}).line({6, THREADS}).close();
    lit(c, {-11, THREADS, 22, END - THREADS}, KNOT_TASSEL, 1.4);
    for (const double x : {-5.0, 0.0, 5.0})
        c.move({x * 0.6, THREADS + 2}).line({x * 1.4, END - 2}).stroke(KNOT_TASSEL.dark(0.4), 1);
}

/// One gauzy wing of a fairy, swept up and out from the body on one side.
void fairyWing(Canvas& c, double side, double tilt, double length, double width) {
    const Canvas::Scope scope(c);
    c.scale(side, 1).rotate(tilt);
    c.ellipse({length / 2 + 4, 0}, length / 2, width / 2);
    c.outlined(Brush::radial({8, 0}, length, {WHITE, WING.alpha(0.9), FAIRY_AZURE.alpha(0.75)}), FAIRY_AZURE.dark(0.45),
               1.6);
    c.move({8, 0}).line({length, 0}).stroke(FAIRY_AZURE.dark(0.3).alpha(0.7), 1.2);
}

/// The fairy spirit of the treasure hunt: a mote of golden light in a soft azure glow, held up by two pairs of gauzy
/// wings, with glints of light about it.
void fairySpirit(Canvas& c) {
    c.scale(1.12, 1.12);
    c.glow({0, 4}, 50, FAIRY_AZURE.alpha(0.45));
    for (const double side : {-1.0, 1.0}) {
        fairyWing(c, side, -0.55, 42, 26);
        fairyWing(c, side, 0.45, 30, 18);
    }
    c.circle({0, 4}, 19)
        .outlined(Brush::radial({-5, -2}, 24, {WHITE, FAIRY_GOLD, FAIRY_GOLD.dark(0.35)}), FAIRY_GOLD.dark(0.6), 1.8);
    c.arc({0, 4}, 14, -2.6, -1.6).stroke(WHITE.alpha(0.85), 3);
    for (const auto& [at, size] : {std::pair{Point{0, -34}, 9.0}, {Point{-30, 34}, 7.0}, {Point{32, 32}, 6.0}})
        c.star(at, size, size * 0.28, 4).fill(WHITE);
}

}  // namespace

bool drawBond(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> BONDS{{"heartknot", heartKnot}, {"fairyspirit", fairySpirit}};
    return drawFitted(BONDS, name, canvas, box);
}

}  // namespace art
