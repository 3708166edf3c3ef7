// The creatures of legend that the emoji font lacks: the phoenix, a crimson bird with golden wings, a crest of three
// plumes and a long tail of plumes that end in eyes of gold.
#include <cmath>

#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color CRIMSON = rgb(0xc8242c);
constexpr Color FLAME = rgb(0xf07a28);
constexpr Color GOLD = rgb(0xf2c03c);

/// One plume of the tail, from the rump to a tip far down and behind, with a golden eye near its end.
void plume(Canvas& c, Point tip, double spread) {
    const Point root{6, 6};
    const Point along{tip.x - root.x, tip.y - root.y};
    const double length = std::hypot(along.x, along.y);
    const Point side{-along.y / length, along.x / length};
    const Point bend{(root.x + tip.x) / 2 + spread, (root.y + tip.y) / 2 - spread};
    const auto off = [&](Point p, double by) { return Point{p.x + side.x * by, p.y + side.y * by}; };
    c.move(root).curve(off(bend, -5), off(tip, -7), tip);
    c.curve(off(tip, 7), off(bend, 5), root).close();
    c.fill(Brush::linear(root, tip, {CRIMSON, FLAME, GOLD}));
    c.move(root).curve(bend, tip).stroke(CRIMSON.dark(0.45), 1.2);
    const Point eye{tip.x - along.x * 0.14, tip.y - along.y * 0.14};
    c.circle(eye, 4.6).outlined(GOLD, CRIMSON.dark(0.4), 1);
    c.circle(eye, 2).fill(CRIMSON.dark(0.5));
}

/// A raised wing from the shoulder, its trailing edge scalloped into feathers.
void wing(Canvas& c, double reach, Color color) {
    c.move({-6, -4}).curve({-2, -30}, {14 + reach, -46}).curve({22 + reach, -48}, {30 + reach, -44});
    c.curve({24 + reach, -38}, {30 + reach, -34}).curve({22 + reach, -28}, {26 + reach, -22});
    c.curve({16 + reach, -18}, {18 + reach, -10}).curve({8, -8}, {6, 2}).close();
    lit(c, {-6, -48, 36 + reach, 50}, color, 1.8);
    for (const double k : {0.35, 0.6, 0.85})
        c.move({0, -6}).curve({6 + reach * k, -26}, {14 + reach + 12 * k, -40 + 26 * k}).stroke(color.dark(0.4), 1.1);
}

/// The phoenix in flight, turned to the left: wings raised, crest up, the plumed tail sweeping down behind it.
void phoenix(Canvas& c) {
    c.translate({-2, 2});
    plume(c, {34, 50}, -8);
    plume(c, {50, 44}, -6);
    plume(c, {54, 24}, 4);
    wing(c, 10, GOLD.dark(0.25));
    // The body: a breast under the neck that narrows to the rump.
    c.move({-30, -18}).curve({-36, -4}, {-22, 10}).curve({-8, 20}, {14, 12});
    c.curve({6, 2}, {0, -6}).curve({-10, -12}, {-18, -24}).close();
    lit(c, {-36, -24, 50, 44}, CRIMSON);
    c.move({-28, -8}).curve({-22, 6}, {-4, 12}).stroke(FLAME.alpha(0.8), 2.4);
    // The head, with its hooked golden beak, a bright eye and a crest of three plumes.
    c.circle({-26, -26}, 8.5);
    lit(c, around({-26, -26}, 8.5), CRIMSON.light(0.1), 1.6);
    c.move({-33, -29}).curve({-42, -30}, {-44, -22}).curve({-39, -25}, {-33, -23}).close();
    lit(c, {-44, -30, 11, 8}, GOLD, 1.2);
    c.circle({-27, -28}, 2.2).fill(INK);
    c.circle({-27.6, -28.6}, 0.8).fill(WHITE);
    for (const auto& [to, bend] : {std::pair{Point{-34, -46}, -4.0}, {Point{-24, -48}, 0.0}, {Point{-14, -44}, 4.0}}) {
        c.move({-24, -33}).curve({-24 + bend, -40}, to).stroke(GOLD.dark(0.2), 2);
        c.circle(to, 2.6).outlined(GOLD, CRIMSON.dark(0.4), 0.8);
    }
    wing(c, 18, GOLD);
}

}  // namespace

bool drawCreature(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> CREATURES{{"phoenix", phoenix}};
    return drawFitted(CREATURES, name, canvas, box);
}

}  // namespace art
