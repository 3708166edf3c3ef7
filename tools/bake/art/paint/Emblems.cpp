// The signs of the world, drawn where the emoji font has only a coloured key of a keyboard with a white sign on it, or
// a square photograph of a night sky: the disc of light and dark, the eight trigrams, the Northern Dipper, a spell's
// six-pointed star, two arrows chasing round a ring, two pause bars, the sign for a full store, fireworks, a shooting
// star, a sword in a ring of arrows and a shield against poison.
#include "art/draw/Lettering.h"
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color IVORY = rgb(0xf4efe1);
constexpr Color WARD_JADE = rgb(0x2f6a5a);
constexpr Color VENOM = rgb(0x8ad03a);
constexpr double TAIJI_RADIUS = 42;
/// How far past its sweep the head of a curved arrow reaches, in radians.
constexpr double ARROW_HEAD_REACH = 0.5;

/// The dark edge under a line of the given width, stroked before the line itself.
void underLine(Canvas& c, double width) {
    c.stroke(INK.dark(0.3).alpha(0.85), width + 3.2);
}

/// The disc of light and dark: two fish of ivory and ink curled round each other, each with an eye of the other's
/// colour, in a brass rim.
void taiji(Canvas& c) {
    constexpr double R = TAIJI_RADIUS, HALF = R / 2;
    const Box disc = around({}, R);
    c.circle({}, R + 4);
    lit(c, around({}, R + 4), BRASS, 1.8);
    c.circle({}, R).fill(Brush::linear(disc.at(0.2, 0), disc.at(0.8, 1), {INK.light(0.3), INK, INK.dark(0.4)}));
    const Brush ivory = Brush::linear(disc.at(0.2, 0), disc.at(0.8, 1), {WHITE, IVORY, IVORY.dark(0.18)});
    c.arc({}, R, -PI / 2, PI / 2).close().fill(ivory);
    c.circle({0, HALF}, HALF).fill(ivory);
    c.circle({0, -HALF}, HALF).fill(Brush::linear(disc.at(0.5, 0), disc.at(0.5, 0.5), {INK.light(0.3), INK}));
    c.circle({0, -HALF}, R * 0.14).fill(IVORY);
    c.circle({0, HALF}, R * 0.14).fill(INK);
    c.circle({}, R).stroke(INK.dark(0.5), 1.4);
    c.arc({}, R - 5, -2.7, -1.9).stroke(WHITE.alpha(0.45), 2.6);
}

/// Two triangles of gold lines crossed into a six-pointed star inside a ring, as a spell's array is laid on the
/// ground.
void addTwoTriangles(Canvas& c, double radius) {
    for (const double turn : {-PI / 2, PI / 2}) {
        for (int i = 0; i < 3; ++i) {
            const Point at = polar(turn + i * TURN / 3, radius);
            i == 0 ? c.move(at) : c.line(at);
        }
        c.close();
    }
}

void hexagram(Canvas& c) {
    constexpr double POINT = 38, RING = 44, LINE = 5.5, RING_LINE = 4, STUD = 4.6;
    const Brush gold = Brush::linear({-40, -44}, {40, 44}, {BRASS.light(0.55), BRASS, BRASS.dark(0.3)});
    addTwoTriangles(c, POINT);
    underLine(c, LINE);
    addTwoTriangles(c, POINT);
    c.stroke(gold, LINE);
    c.circle({}, RING);
    underLine(c, RING_LINE);
    c.circle({}, RING).stroke(gold, RING_LINE);
    for (int i = 0; i < 6; ++i) {
        const Point at = polar(-PI / 2 + i * TURN / 6, RING);
        c.circle(at, STUD);
        lit(c, around(at, STUD), IVORY, 1.4);
    }
}

/// One arrow bent clockwise round the ring from an angle through a sweep, its head at the end.
void curvedArrow(Canvas& c, double from, double sweep) {
    constexpr double RING = 31, BAND = 12, HEAD = 16, HEAD_REACH = ARROW_HEAD_REACH;
    const double to = from + sweep;
    c.arc({}, RING, from, to);
    underLine(c, BAND - 1);
    c.arc({}, RING, from, to);
    c.stroke(Brush::linear({-40, -40}, {40, 40}, {WHITE, IVORY, IVORY.dark(0.22)}), BAND);
    const Point tip = polar(to + HEAD_REACH, RING), outer = polar(to, RING + HEAD), inner = polar(to, RING - HEAD);
    c.polygon({outer, tip, inner});
    underLine(c, 0);
    c.polygon({outer, tip, inner});
    lit(c, {-50, -50, 100, 100}, IVORY, 1.2);
}

/// Two arrows chasing each other round a ring: a turn of the wheel, a thing exchanged or born again.
void cycle(Canvas& c) {
    constexpr double START = -PI + 0.2, GAP = 0.4, SWEEP = PI - GAP - 0.5;
    curvedArrow(c, START, SWEEP);
    curvedArrow(c, START + PI, SWEEP);
}

/// A straight sword of the world along the x axis, its point at `reach`: a steel blade with a ridge, a brass guard, a
/// wrapped grip and a round pommel.
void jian(Canvas& c, double reach) {
    constexpr double BLADE = 6, GUARD_AT = -10, GRIP_END = -30, POMMEL = 5;
    constexpr Color STEEL = rgb(0xc9d3dc), GRIP = rgb(0x7a2f24);
    c.polygon({{GUARD_AT, -BLADE}, {reach - 9, -BLADE}, {reach, 0}, {reach - 9, BLADE}, {GUARD_AT, BLADE}});
    underLine(c, 1);
    c.polygon({{GUARD_AT, -BLADE}, {reach - 9, -BLADE}, {reach, 0}, {reach - 9, BLADE}, {GUARD_AT, BLADE}});
    lit(c, {GUARD_AT, -BLADE, reach - GUARD_AT, 2 * BLADE}, STEEL, 1.6);
    c.move({GUARD_AT + 2, 0}).line({reach - 6, 0}).stroke(WHITE.alpha(0.7), 1.4);
    c.rect({GRIP_END, -4, GUARD_AT - GRIP_END, 8}, 2.5);
    lit(c, {GRIP_END, -4, GUARD_AT - GRIP_END, 8}, GRIP, 1.4);
    for (double x = GRIP_END + 4; x < GUARD_AT; x += 4.5)
        c.move({x, -3.6}).line({x - 2, 3.6}).stroke(GRIP.dark(0.4), 1.2);
    const Box guard{GUARD_AT - 4, -13, 6, 26};
    c.rect(guard, 2);
    lit(c, guard, BRASS, 1.6);
    c.circle({GRIP_END - POMMEL + 1, 0}, POMMEL);
    lit(c, around({GRIP_END - POMMEL + 1, 0}, POMMEL), BRASS, 1.4);
}

/// A sword inside two arrows chasing round a ring: the fight that goes on by itself. The arrows leave their gaps on
/// the sword's line, so that the blade and its hilt cross the ring in the open.
void autoFight(Canvas& c) {
    constexpr double START = -PI + 0.2, GAP = 0.8, SWEEP = PI - GAP - ARROW_HEAD_REACH, SWORD = -PI / 4;
    // The first arrow's head reaches past its sweep; the gap lies between its tip and the second arrow's start.
    constexpr double gapMiddle = START + (SWEEP + ARROW_HEAD_REACH + PI) / 2;
    {
        const Canvas::Scope turned(c);
        c.rotate(SWORD - gapMiddle);
        curvedArrow(c, START, SWEEP);
        curvedArrow(c, START + PI, SWEEP);
    }
    const Canvas::Scope turned(c);
    c.rotate(SWORD);
    c.translate({4, 0});
    jian(c, 48);
}

/// Two upright bars: what runs by itself is held.
void pause(Canvas& c) {
    for (const double x : {-17.0, 17.0}) {
        const Box bar{x - 10, -40, 20, 80};
        c.rect(bar, 6);
        lit(c, bar, IVORY, 2.4);
        c.move({x - 4, -32}).line({x - 4, 30}).stroke(WHITE.alpha(0.6), 3);
    }
}

/// The sign 满 in ivory on a soft shadow, without the heavy rim of a caption, so that its many strokes stay apart
/// even on the smallest tag: the store is full.
void full(Canvas& c) {
    constexpr double SIZE = 88, SHADOW = 4, BOLD = 3.5;
    // Stroked as well as filled, for a weight the thin face of the font lacks.
    const auto letter = [&](Point at, const Brush& brush) {
        addText(c, "满", at, SIZE);
        c.stroke(brush, BOLD);
        addText(c, "满", at, SIZE);
        c.fill(brush);
    };
    letter({0, SHADOW}, rgb(0x3a0806).alpha(0.7));
    letter({}, Brush::vertical(around({}, SIZE / 2), {WHITE, IVORY, IVORY.dark(0.12)}));
}

/// One burst of a firework: rays of sparks from a bright heart, each ray fading to a glowing tip.
void burst(Canvas& c, Point at, double radius, Color color, int rays) {
    c.glow(at, radius * 1.1, color.alpha(0.35));
    for (int i = 0; i < rays; ++i) {
        const double angle = i * TURN / rays;
        const Point from = at + polar(angle, radius * 0.22), to = at + polar(angle, radius);
        c.move(from).line(to).stroke(INK.alpha(0.45), 5.4);
        c.move(from).line(to).stroke(Brush::linear(from, to, {color.light(0.6), color}), 3.2);
        c.circle(to, 3.2).outlined(color.light(0.5), INK.alpha(0.6), 0.8);
    }
    c.circle(at, radius * 0.14).fill(Brush::radial(at, radius * 0.14, {WHITE, color.light(0.5)}));
}

/// Three bursts of fireworks in gold, sky blue and jade over the rising trail of a fourth.
void fireworks(Canvas& c) {
    c.move({8, 48}).curve({4, 30}, {10, 14}).stroke(Brush::linear({8, 48}, {10, 14}, {BRASS.alpha(0), BRASS}), 2.4);
    burst(c, {-14, -12}, 32, rgb(0xf2c14e), 14);
    burst(c, {26, -24}, 21, rgb(0x8fd0ff), 11);
    burst(c, {24, 22}, 18, rgb(0x6fe0b8), 9);
}

/// One burst of fireworks in gold over its rising trail: the small firework, where the great one bursts thrice.
void oneFirework(Canvas& c) {
    c.move({0, 48}).curve({-4, 30}, {0, 12}).stroke(Brush::linear({0, 48}, {0, 12}, {BRASS.alpha(0), BRASS}), 2.6);
    burst(c, {0, -10}, 34, rgb(0xf2c14e), 14);
}

/// A gold star flying down the sky on a fading trail.
void shootingStar(Canvas& c) {
    constexpr Point HEAD{18, -18};
    c.move({-46, 40}).line(HEAD + Point{-8, -10}).line(HEAD + Point{10, 8}).close();
    c.fill(Brush::linear({-46, 40}, HEAD, {BRASS.alpha(0), IVORY.alpha(0.55), IVORY.alpha(0.9)}));
    c.glow(HEAD, 30, rgb(0xfff0a0).alpha(0.55));
    c.star(HEAD, 28, 12, 5, 0.3);
    lit(c, around(HEAD, 28), rgb(0xf2c14e), 2.4);
}

/// Adds the outline of a heater shield, flat at its top and pointed at its foot, so far inside its rim.
void addShield(Canvas& c, double inset) {
    const double half = 38 - inset, top = -44 + inset, bottom = 46 - inset * 1.4;
    c.move({-half, top}).curve({-half * 0.4, top + 5}, {half * 0.4, top + 5}, {half, top}).line({half, top + 34});
    c.curve({half, top + 62}, {half * 0.45, bottom - 10}, {0, bottom});
    c.curve({-half * 0.45, bottom - 10}, {-half, top + 62}, {-half, top + 34}).close();
}

/// A ward against poison: a shield of dark jade in a brass rim, a green drop of venom on its face.
void poisonWard(Canvas& c) {
    constexpr double RIM = 6;
    addShield(c, 0);
    lit(c, {-38, -44, 76, 90}, BRASS, 2);
    addShield(c, RIM);
    lit(c, {-32, -38, 64, 76}, WARD_JADE, 1.6);
    // The drop: pointed at its top, round at its foot.
    c.move({0, -24}).curve({8, -12}, {17, -2}, {17, 9}).curve({17, 20}, {9, 27}, {0, 27});
    c.curve({-9, 27}, {-17, 20}, {-17, 9}).curve({-17, -2}, {-8, -12}, {0, -24}).close();
    lit(c, {-17, -24, 34, 51}, VENOM, 1.8);
    c.move({-9, 4}).curve({-11, 12}, {-6, 19}).stroke(WHITE.alpha(0.6), 3);
}

/// The eight trigrams of heaven and earth round the disc of light and dark: each three bars, whole or broken, in the
/// order of the former heaven, heaven at the top.
void bagua(Canvas& c) {
    constexpr double RING = 38, BAR = 15, THICK = 3.6, GAP = 5.6, BREAK = 4;
    // From heaven, clockwise: the bars from the inside out, 1 whole and 0 broken.
    constexpr int TRIGRAMS[8][3] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0},
                                    {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}};
    for (int i = 0; i < 8; ++i) {
        const Canvas::Scope scope(c);
        c.rotate(i * TURN / 8);
        for (int line = 0; line < 3; ++line) {
            const double y = -RING + 8 - line * GAP;
            const auto bar = [&](double from, double to) { c.rect({from, y - THICK / 2, to - from, THICK}, 1); };
            if (TRIGRAMS[i][line] == 1) {
                bar(-BAR / 2 - line * 1.6, BAR / 2 + line * 1.6);
            } else {
                bar(-BAR / 2 - line * 1.6, -BREAK / 2);
                bar(BREAK / 2, BAR / 2 + line * 1.6);
            }
        }
        c.outlined(Brush::linear({0, -RING - 8}, {0, -RING + 10}, {BRASS.light(0.5), BRASS}), INK.dark(0.3).alpha(0.8),
                   1);
    }
    const Canvas::Scope scope(c);
    taiji(c.scale(0.5, 0.5));
}

/// The seven stars of the Northern Dipper, gold on the line that joins them: the bowl of four and the handle of three.
void dipper(Canvas& c) {
    constexpr Point STARS[] = {{-42, -18}, {-22, -26}, {-2, -16}, {14, -2}, {38, -10}, {44, 18}, {18, 26}};
    c.translate({-1, 4}).scale(0.86, 0.86);
    c.move(STARS[0]);
    for (const Point star : STARS) c.line(star);
    c.line(STARS[3]);
    underLine(c, 2.4);
    c.move(STARS[0]);
    for (const Point star : STARS) c.line(star);
    c.line(STARS[3]);
    c.stroke(IVORY.alpha(0.85), 2.4);
    for (const Point star : STARS) {
        c.glow(star, 15, rgb(0xfff0a0).alpha(0.5));
        c.star(star, 12, 5, 5);
        lit(c, around(star, 12), rgb(0xf2c14e), 1.8);
    }
}

/// The sign of one who has vanished from sight: a robed figure of thin mist, its outline broken, melting into wisps at
/// its feet.
void vanish(Canvas& c) {
    constexpr Color MIST = rgb(0xdfe8f4);
    c.circle({0, -30}, 13);
    c.move({-9, -16}).curve({-30, -10}, {-32, 14}, {-30, 26}).curve({-16, 20}, {16, 20}, {30, 26});
    c.curve({32, 14}, {30, -10}, {9, -16}).close();
    c.fill(Brush::vertical({-32, -43, 64, 69}, {MIST.alpha(0.85), MIST.alpha(0.15)}));
    c.circle({0, -30}, 13).stroke(WHITE.alpha(0.9), 2.2);
    c.move({-9, -16}).curve({-30, -10}, {-32, 14}, {-30, 26}).stroke(WHITE.alpha(0.7), 2.2);
    c.move({9, -16}).curve({30, -10}, {32, 14}, {30, 26}).stroke(WHITE.alpha(0.7), 2.2);
    for (const double y : {32.0, 40.0, 47.0}) {
        const double half = 30 - (y - 32) * 0.9;
        c.move({-half, y}).curve({-half / 3, y - 5}, {half / 3, y + 5}, {half, y}).stroke(MIST.alpha(0.75), 2.6);
    }
}

}  // namespace

bool drawEmblem(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> EMBLEMS{
        {"bagua", bagua},
        {"dipper", dipper},
        {"taiji", taiji},
        {"hexagram", hexagram},
        {"cycle", cycle},
        {"pause", pause},
        {"full", full},
        {"fireworks", fireworks},
        {"firework", oneFirework},
        {"shootingstar", shootingStar},
        {"autofight", autoFight},
        {"poisonward", poisonWard},
        {"vanish", vanish},
    };
    return drawFitted(EMBLEMS, name, canvas, box);
}

}  // namespace art
