// The ornaments that a companion wears, drawn where the emoji font has only a fortune teller's ball, a bell of its own
// gold and a string of prayer beads, which take no colour: the spirit pearl on its stand, the bell on its cord and the
// bangle. Each is worked in the stone of its grade, jade for 百炼 and flowing gold for 流金, and the gilded grade wears
// more ornament, so that the two read apart at a cell's size as their hairpins, pendants and earrings do.
#include <cmath>

#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color RED_TASSEL = rgb(0xd23a2e);
constexpr Color TASSEL_CORD = rgb(0xf0c64a);

/// The stone an ornament is worked in, and whether it is gilded: a golden rim, studs and a glory about it.
struct OrnamentLook {
    Color stone;
    bool gilded = false;
};

constexpr OrnamentLook JADE_WORK{JADE_STONE};
constexpr OrnamentLook FLOWING_GOLD_WORK{FLOWING_GOLD, true};

/// A red tassel hanging from a knot.
void tassel(Canvas& c, Point knot, double length) {
    c.circle(knot, 4.2);
    lit(c, around(knot, 4.2), RED_TASSEL, 1.2);
    c.move(knot + Point{-3, 3}).line(knot + Point{3, 3}).line(knot + Point{7, length}).line(knot + Point{-7, length});
    c.close();
    lit(c, {knot.x - 7, knot.y + 3, 14, length - 3}, RED_TASSEL, 1.2);
    c.move(knot + Point{-2, 8}).line(knot + Point{2, 8}).stroke(TASSEL_CORD, 2);
}

/// Rays of a glory behind a gilded ornament.
void glory(Canvas& c, Point at, double radius, Color color) {
    c.glow(at, radius * 1.25, color.light(0.4).alpha(0.65));
    c.star(at, radius * 1.25, radius * 0.55, 12)
        .fill(Brush::radial(at, radius * 1.25, {color.light(0.6).alpha(0.55), color.alpha(0)}));
}

/// The spirit pearl: an orb of stone glowing from within, a wisp of light turning inside it, set on a three-clawed
/// stand of brass. The gilded pearl stands in a glory, on a stand of lotus petals.
void spiritPearl(Canvas& c, const OrnamentLook& look) {
    constexpr Point CENTRE{0, -8};
    constexpr double RADIUS = 31;
    if (look.gilded) glory(c, CENTRE, RADIUS, look.stone);
    // The stand: a round foot and the claws that hold the orb.
    c.move({-24, 44}).curve({-20, 32}, {20, 32}, {24, 44}).close();
    lit(c, {-24, 32, 48, 12}, BRASS.dark(0.15), 1.6);
    c.move({-12, 34}).line({-8, 22}).line({8, 22}).line({12, 34}).close();
    lit(c, {-12, 22, 24, 12}, BRASS, 1.4);
    c.circle(CENTRE, RADIUS);
    c.outlined(Brush::radial(CENTRE + Point{-11, -12}, RADIUS * 1.7,
                             {look.stone.light(0.75), look.stone.light(0.2), look.stone, look.stone.dark(0.55)}),
               look.stone.dark(0.7), 1.6);
    c.move(CENTRE + Point{-18, 6}).curve(CENTRE + Point{-6, -20}, CENTRE + Point{14, 12}, CENTRE + Point{20, -8});
    c.stroke(WHITE.alpha(0.55), 4);
    c.arc(CENTRE, RADIUS - 5, -2.7, -1.7).stroke(WHITE.alpha(0.75), 3.6);
    c.circle(CENTRE + Point{-12, -14}, 4).fill(WHITE.alpha(0.9));
    const double claws = look.gilded ? 5 : 3;
    for (int i = 0; i < claws; ++i) {
        const double x = (i - (claws - 1) / 2) * (look.gilded ? 11 : 16);
        c.move({x * 0.7 - 3, 24}).curve({x - 4, 16}, {x * 1.05, 12}).line({x * 0.7 + 3, 24}).close();
        lit(c, {x - 6, 12, 12, 12}, BRASS.light(0.15), 1.2);
    }
    if (look.gilded) {
        for (const double side : {-1.0, 1.0}) c.star({side * 38, -34 + side * 6}, 7, 1.6, 4).fill(WHITE.alpha(0.9));
    }
}

/// The bell: a round bell with a flared lip and a slit across its foot, hung from a loop on a cord, a red tassel
/// below. The gilded bell is girdled with a studded band and hangs a longer tassel.
void bell(Canvas& c, const OrnamentLook& look) {
    const Color metal = look.stone;
    if (look.gilded) glory(c, {0, -4}, 34, metal);
    c.move({0, -50}).line({0, -40}).stroke(RED_TASSEL.dark(0.2), 3);
    c.circle({0, -36}, 6).stroke(BRASS.dark(0.3), 4);
    // The body: a dome widening to a flared lip.
    c.move({-8, -31}).curve({-28, -30}, {-30, -8}, {-32, 14}).curve({-34, 22}, {-40, 24}, {-40, 26});
    c.line({40, 26}).curve({40, 24}, {34, 22}, {32, 14}).curve({30, -8}, {28, -30}, {8, -31}).close();
    c.outlined(Brush::linear({-40, -30}, {40, 26}, {metal.light(0.55), metal, metal.dark(0.45)}), metal.dark(0.72),
               1.6);
    c.move({-30, 10}).curve({0, 16}, {30, 10}).stroke(metal.dark(0.4), 2.2);
    c.move({-22, -14}).curve({-24, -2}, {-24, 6}).stroke(WHITE.alpha(0.55), 3.4);
    if (look.gilded) {
        c.move({-31, 2}).curve({0, 8}, {31, 2}).stroke(BRASS.dark(0.35), 6);
        c.move({-31, 2}).curve({0, 8}, {31, 2}).stroke(BRASS.light(0.3), 3.6);
        for (const double x : {-18.0, 0.0, 18.0}) {
            c.circle({x, 5.5 - std::abs(x) * 0.09}, 3.4);
            lit(c, around({x, 5}, 3.4), RED_TASSEL, 1);
        }
    }
    // The mouth and the slit through which it rings.
    c.ellipse({0, 27}, 40, 5).fill(metal.dark(0.6));
    c.rect({-14, 19, 28, 4}, 2).fill(metal.dark(0.65));
    tassel(c, {0, 34}, look.gilded ? 20 : 14);
}

/// An arc of the ellipse round a centre, between two angles.
void ellipticArc(Canvas& c, Point centre, double radiusX, double radiusY, double from, double to) {
    constexpr int STEPS = 24;
    for (int i = 0; i <= STEPS; ++i) {
        const double angle = from + (to - from) * i / STEPS;
        const Point at = centre + Point{std::cos(angle) * radiusX, std::sin(angle) * radiusY};
        i == 0 ? c.move(at) : c.line(at);
    }
}

/// A bangle seen a little from above: a thick ring of stone, the far side of it dark behind its hole. The gilded bangle
/// is of flowing gold set with three red stones, glinting.
void bangle(Canvas& c, const OrnamentLook& look) {
    constexpr double OUTER_X = 44, OUTER_Y = 30, INNER_X = 30, INNER_Y = 17;
    constexpr Point CENTRE{0, 6};
    c.ellipse(CENTRE, OUTER_X, OUTER_Y);
    ellipticArc(c, CENTRE, INNER_X, INNER_Y, TURN, 0);
    c.close();
    c.outlined(Brush::linear(CENTRE + Point{-30, -30}, CENTRE + Point{30, 30},
                             {look.stone.light(0.6), look.stone, look.stone.dark(0.5)}),
               look.stone.dark(0.72), 1.6);
    // The ring's thickness: the inner wall seen through the hole at its far side.
    ellipticArc(c, CENTRE + Point{0, 4}, INNER_X - 1.5, INNER_Y - 2, PI * 1.08, PI * 1.92);
    c.stroke(look.stone.dark(0.4), 5);
    ellipticArc(c, CENTRE, OUTER_X - 6, OUTER_Y - 5, PI * 1.05, PI * 1.4);
    c.stroke(WHITE.alpha(0.6), 3);
    ellipticArc(c, CENTRE, INNER_X + 6, INNER_Y + 5, PI * 0.6, PI * 0.85);
    c.stroke(WHITE.alpha(0.4), 2.4);
    if (!look.gilded) return;
    for (const double angle : {PI * 0.3, PI * 0.5, PI * 0.7}) {
        const Point at =
            CENTRE + Point{std::cos(angle) * (OUTER_X + INNER_X) / 2, std::sin(angle) * (OUTER_Y + INNER_Y) / 2};
        c.circle(at, 5.6).stroke(BRASS.light(0.3), 2.4);
        c.circle(at, 4.6);
        lit(c, around(at, 4.6), RED_TASSEL, 1);
    }
    for (const Point at : {Point{-36, -30}, Point{38, -22}}) c.star(at, 8, 1.8, 4).fill(WHITE.alpha(0.9));
}

}  // namespace

bool drawOrnament(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> ORNAMENTS{
        {"spiritpearl", [](Canvas& c) { spiritPearl(c, JADE_WORK); }},
        {"spiritpearl-gold", [](Canvas& c) { spiritPearl(c, FLOWING_GOLD_WORK); }},
        {"bell", [](Canvas& c) { bell(c, {rgb(0x5aa88a)}); }},
        {"bell-gold", [](Canvas& c) { bell(c, FLOWING_GOLD_WORK); }},
        {"bangle", [](Canvas& c) { bangle(c, JADE_WORK); }},
        {"bangle-gold", [](Canvas& c) { bangle(c, FLOWING_GOLD_WORK); }},
    };
    return drawFitted(ORNAMENTS, name, canvas, box);
}

}  // namespace art
