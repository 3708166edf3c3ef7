// Animated lights. Each is drawn within -100 to 100 on both axes, which is then stretched over the layer's box.
// Those with a direction point right. The lasting ones end as they begin, so they loop without a jump.
#include "art/paint/Painter.h"

namespace art {
namespace {

// Half the width of the square that effects are drawn in. paintEffect divides the box by twice
// this, but the painters also use plain numbers such as 90 and 98 that assume 100, so changing it
// alone would shift every effect within its box.
constexpr double REACH = 100;

// What a painter works with for one drawing at time t. The dice start afresh from the layer's seed
// on each call, so a painter that makes the same rolls in the same order at every t keeps its rays
// and particles in place while they move. paintEffect fills the fields by position, so their order
// matters.
struct Fx {
    Canvas& canvas;
    Color color;
    double t;
    double density;
    Dice dice;
    /// How many times wider than tall the box is stretched.
    double aspect = 1;

    // The product is cut down to a whole number but never below one, so callers can divide by it:
    // a usual 14 at density 0.5 gives 7, and a usual 3 at density 0.2 gives 0.6, which becomes 1.
    int count(int usual) const { return std::max(1, static_cast<int>(usual * density)); }
    Color core() const { return color.light(0.8); }
    /// Holds, then dies away: the life of an effect that plays once.
    double life() const { return 1 - ramp(t, 0.45, 1.05); }

    /// Strokes a shape three times, as a bright line in a soft sheath.
    template <class AddPath>
    void neon(double width, double alpha, AddPath addPath) {
        // Widest and faintest first, so the bright core ends on top: a width of 5 is stroked at
        // 16, 9 and 3.5. The path is added anew for each pass, so the callback must give the same
        // shape three times and must not roll dice.
        for (const auto& [factor, shade] :
             {std::pair{3.2, color.alpha(0.18)}, {1.8, color.alpha(0.55)}, {0.7, core()}}) {
            addPath();
            canvas.stroke(shade.alpha(alpha), width * factor);
        }
    }
    /// Draws about the point what stays round however the box is stretched, at the scale of its shorter side.
    template <class Draw>
    void roundAt(Point at, Draw draw) {
        const Canvas::Scope scope(canvas);
        // Undoes the stretch on the longer axis only. A box of 400 by 100 has aspect 4 and scales
        // of 2 and 0.5; shrinking x by 1/4 makes both 0.5. A tall box has its y shrunk instead.
        canvas.translate(at).scale(std::min(1.0, 1 / aspect), std::min(1.0, aspect));
        draw();
    }
    void twinkle(Point at, double size, double alpha) {
        canvas.glow(at, size * 1.1, color.alpha(alpha * 0.7)).star(at, size, size * 0.17, 4).fill(core().alpha(alpha));
    }
    // A thin kite, widest at 35% of its length, where it reaches the given width to either side.
    // The brush is centred on the origin and not on the ray's inner end, so the fade follows the
    // distance from the middle of the effect.
    void ray(double angle, double from, double to, double width, double alpha) {
        const Point middle = polar(angle, from + (to - from) * 0.35), side = polar(angle + PI / 2, width);
        canvas.polygon({polar(angle, from), middle + side, polar(angle, to), middle - side});
        canvas.fill(Brush::radial({}, to, {core().alpha(alpha), core().alpha(alpha), color.alpha(alpha * 0.6)}));
    }
    /// Calls back for each particle with its age, from 0 to 1, and a number from -1 to 1 that is its own.
    template <class Draw>
    void particles(int usual, Draw draw) {
        // Steps of the golden ratio spread a few particles evenly, where chance would bunch them.
        const double first = dice.roll();
        // Ages are spaced evenly and wrap: with 10 particles at t = 0.25, the ninth is at 0.25 +
        // 0.8, so 0.05. At t = 1 they are back where they were at 0. The particle's own number
        // doesn't depend on t, so it keeps its lane; a draw that is not faded out at both ends of
        // the age shows a jump there.
        for (int i = 0, n = count(usual); i < n; ++i)
            draw(fraction(t + 1.0 * i / n), 2 * fraction(first + i * std::numbers::phi) - 1);
    }
};

// Nothing at age 0 and 1 and full at 0.5, which hides the moment when a particle wraps from its
// end back to its start.
double swell(double age) {
    return std::sin(age * PI);
}

void glow(Fx& fx) {
    fx.canvas.glow({}, 90 + 10 * wave(fx.t), fx.color.alpha(0.85)).glow({}, 42 + 5 * wave(fx.t), fx.core().alpha(0.8));
}

void rays(Fx& fx) {
    const int count = fx.count(12);
    const Brush brush = Brush::radial({}, REACH, {fx.core(), fx.color.alpha(0.5), fx.color.alpha(0)});
    for (int i = 0; i < count; ++i) {
        // In one loop the fan turns by a single gap, so each ray lands where its neighbour began
        // and any count loops. A ray fills 45% of its gap: with 12 rays the gap is 30 degrees and
        // the ray 13.5.
        const double angle = (i + fx.t) * TURN / count, half = PI / count * 0.45;
        fx.canvas.polygon({{}, polar(angle - half, REACH), polar(angle + half, REACH)});
    }
    fx.canvas.fill(brush).glow({}, 65, fx.color.alpha(0.6));
}

void burst(Fx& fx) {
    const double out = easeOut(fx.t + 0.1);
    fx.canvas.glow({}, 40 + 55 * out, fx.color.alpha(fx.life() * 0.8)).glow({}, 55 * (1 - fx.t), fx.core());
    for (int i = 0, n = fx.count(14); i < n; ++i) {
        // The roll moves each ray only within its own slot of the circle, so the rays look random
        // but leave no large gap.
        const double angle = (i + fx.dice.roll()) * TURN / n, length = fx.dice.roll(60, 98) * out;
        // The inner end moves out faster than the ray grows, from the centre at t = 0 to 85% of
        // its length at t = 1, so the rays seem to fly off.
        fx.ray(angle, length * fx.t * 0.85, length, 5 * (1 - fx.t) + 0.5, fx.life());
    }
}

void hit(Fx& fx) {
    const double out = easeOut(fx.t * 1.5 + 0.2);
    fx.canvas.glow({}, 65 * out, fx.color.alpha(1 - fx.t));
    // Opposite rays are alike, a long pair and a short one, which makes an uneven cross tilted by
    // half a radian.
    for (int i = 0; i < 4; ++i)
        fx.ray(0.5 + i * PI / 2, fx.t * 50, (i % 2 ? 65 : 98) * out, 10 * (1 - fx.t), fx.life());
    for (int i = 0; i < fx.count(9); ++i) {
        const double angle = fx.dice.roll(0, TURN);
        fx.twinkle(polar(angle, fx.dice.roll(45, 88) * out), 9 * (1 - fx.t), fx.life());
    }
}

void ring(Fx& fx) {
    const double radius = 12 + 78 * easeOut(fx.t);
    const Color clear = fx.color.alpha(0);
    fx.canvas.circle({}, radius)
        .fill(Brush::radial({}, radius, {clear, clear, clear, fx.color.alpha(0.5 * fx.life())}));
    fx.neon(5 * (1 - fx.t) + 1, fx.life(), [&] { fx.canvas.circle({}, radius); });
    // The inner ring goes from 0.3 to 0.8 of the outer radius, so it gains on the outer ring but
    // never meets it.
    fx.neon(2, fx.life() * 0.6, [&] { fx.canvas.circle({}, radius * (0.3 + 0.5 * fx.t)); });
}

/// Stars that twinkle in the corners of the box, taking turns: whatever the box is laid over, a title in its middle or
/// a number along its edges, stays clear.
void sparkle(Fx& fx) {
    constexpr double CORNER_FROM = 62;
    constexpr double CORNER_DEPTH = 28;
    int index = 0;
    double turn = 0;
    fx.particles(10, [&](double age, double own) {
        // A second irrational step, apart from the golden one behind the particle's own number, so
        // that depth down and depth across don't move together and line the stars up.
        turn += std::numbers::sqrt2;
        const double across = index % 2 == 0 ? -1 : 1;
        // Two particles go to the bottom corners, then two to the top, left before right. The
        // index must advance here, after the line above has read it.
        const double down = index++ / 2 % 2 == 0 ? 1 : -1;
        const Point at{across * (CORNER_FROM + CORNER_DEPTH * std::abs(own)),
                       down * (CORNER_FROM + CORNER_DEPTH * fraction(turn))};
        fx.twinkle(at, 12 * swell(age), swell(age));
    });
}

void motes(Fx& fx) {
    fx.particles(14, [&](double age, double own) {
        fx.twinkle({own * 75 + 6 * wave(age + own), 85 - 170 * age}, 11 * swell(age), swell(age));
    });
}

void gather(Fx& fx) {
    fx.canvas.glow({}, 40 + 6 * wave(fx.t), fx.core().alpha(0.8));
    // Each ray slides inward as it ages, spanning 70 to 98 at first and 0 to 13 at the end. Its
    // own number, from -1 to 1, times PI covers the whole circle.
    fx.particles(16, [&](double age, double own) { fx.ray(own * PI, 70 * (1 - age), 98 - 85 * age, 2.5, swell(age)); });
}

void orbit(Fx& fx) {
    for (int i = 0, n = fx.count(3); i < n; ++i) {
        const double angle = (i + fx.t) * TURN / n;
        // The angle grows with time, so an arc that ends at the light trails behind it.
        fx.neon(2, 0.5, [&] { fx.canvas.arc({}, 72, angle - 0.8, angle); });
        fx.twinkle(polar(angle, 72), 24, 1);
    }
}

/// Two lights that run round the edge of a box, for cells, buttons and rows.
void shimmer(Fx& fx) {
    constexpr double EDGE = 86;
    // Maps a share of a turn to a point on a square with rounded corners, by scaling a unit
    // direction until x^16 + y^16 equals EDGE^16. Straight right gives (86, 0), and the diagonal
    // about (82, 82). The even power drops the signs, so all four sides work alike.
    const auto along = [](double share) {
        const Point p = polar(share * TURN, 1);
        return p * (EDGE / std::pow(std::pow(p.x, 16) + std::pow(p.y, 16), 1.0 / 16));
    };
    fx.neon(2, 0.35, [&] { fx.canvas.rect(around({}, EDGE), 16); });
    // The sparks stay round on a long box, so that they hug its edge and leave what it frames clear.
    for (const double head : {fx.t / 2, fx.t / 2 + 0.5}) {
        // From the far end of the tail to the head, so brighter glows cover dimmer ones. The tail
        // is 36 steps of 0.006, about a fifth of the way round. At its last step the opacity is
        // down to 0.08 and the lightening to 0.016; a longer tail would take both below zero.
        for (int i = 36; i >= 0; --i) {
            fx.roundAt(along(head - i * 0.006), [&] {
                fx.canvas.glow({}, 12 - i * 0.2, fx.color.light(0.7 - i * 0.019).alpha(0.8 - i * 0.02));
            });
        }
        fx.roundAt(along(head), [&] { fx.twinkle({}, 13, 1); });
    }
}

void shine(Fx& fx) {
    // The middle of the band starts and ends 74 units outside the rectangle, so the jump back
    // comes when it is almost out of sight. Only the brush moves; the rectangle clips the light.
    const double x = -170 + 340 * fx.t;
    fx.canvas.rect(around({}, 96), 16)
        .fill(
            Brush::linear({x - 40, -16}, {x + 40, 16}, {fx.color.alpha(0), fx.core().alpha(0.75), fx.color.alpha(0)}));
}

void slash(Fx& fx) {
    constexpr int STEPS = 24;
    // Angles of the blade's two ends. The tail sets off only after t = 0.2, so the blade first
    // stretches out and is then drawn in behind the head.
    const double head = -1.5 + 3 * easeOut(fx.t * 1.4 + 0.15), tail = -1.6 + 2.9 * ramp(fx.t, 0.2, 1.1);
    for (const auto& [thickness, color] :
         {std::pair{46.0, fx.color.alpha(0.3)}, {26.0, fx.color.alpha(0.75)}, {10.0, fx.core()}}) {
        fx.canvas.arc({}, 92, tail, head);
        for (int i = STEPS; i >= 0; --i) {
            const double share = 1.0 * i / STEPS;
            // The inner edge, walked back from head to tail to meet the outer arc. Squaring the
            // share puts the thickest part at about 0.71 of the way to the head, and both ends
            // come to a point: at thickness 46, halfway along, the radius is 92 - 32.5.
            fx.canvas.line(polar(std::lerp(tail, head, share), 92 - thickness * swell(share * share)));
        }
        fx.canvas.close().fill(color.alpha(fx.life()));
    }
    fx.twinkle(polar(head, 84), 14, fx.life());
}

void claw(Fx& fx) {
    for (const double lane : {-32.0, 0.0, 32.0}) {
        const Point from{55 + lane, -75 + lane * 0.3};
        const Point to = from + Point{-110, 150} * easeOut(fx.t * 2 + 0.2);
        const Point middle = (from + to) * 0.5;
        // Out along one bend and back along a shallower one, which leaves a sliver pointed at both
        // ends.
        fx.canvas.move(from).curve(middle - Point{26, 14}, to).curve(middle - Point{6, 4}, from);
        fx.canvas.outlined(fx.core().alpha(fx.life()), fx.color.alpha(fx.life() * 0.7), 3);
    }
}

void projectile(Fx& fx) {
    const Point head{52, 0};
    fx.canvas.move({-98, 0}).curve({30, -55}, {72, -22}).curve({88, 0}, {72, 22}).curve({30, 55}, {-98, 0});
    fx.canvas.fill(Brush::linear({-98, 0}, head, {fx.color.alpha(0), fx.color.alpha(0.75)}));
    // Sparks stream back from x = 40 to -90, spreading as they go and shrinking to nothing. They
    // are drawn before the head, whose glow covers the place where they appear at full size.
    fx.particles(10, [&](double age, double own) { fx.twinkle({40 - 130 * age, own * 42 * age}, 13 * (1 - age), 1); });
    fx.canvas.glow(head, 46, fx.color).glow(head, 32 + 3 * wave(fx.t), fx.core()).circle(head, 12).fill(WHITE);
}

void beam(Fx& fx) {
    const double half = 62 + 12 * wave(fx.t * 2);
    const Box band{-REACH, -half, 2 * REACH, 2 * half};
    fx.canvas.rect(band).fill(Brush::vertical(
        band, {fx.color.alpha(0), fx.color.alpha(0.6), fx.core(), fx.color.alpha(0.6), fx.color.alpha(0)}));
    for (const double phase : {0.0, 0.5}) {
        // The strands travel right, 100 units in each loop, and the phase of 0.5 sets one against
        // the other.
        for (double x = -REACH; x <= REACH; x += 4) fx.canvas.line({x, 50 * wave(x / REACH - fx.t + phase)});
        fx.canvas.stroke(fx.core().alpha(0.6), 3);
    }
}

void lightning(Fx& fx) {
    // Seeded by time and not by the layer's seed, so the bolt takes a new shape whenever t * 97
    // passes a whole number: 0.5 and 0.505 both give 48, and 0.51 gives 49.
    Dice jitter(static_cast<std::uint64_t>(fx.t * 97));
    std::vector<Point> bolt;
    // Ten points, from y = -100 to 53, before the fixed foot at 76. The branch below uses points
    // 3, 4 and 6, so a larger step must still leave at least seven. They are rolled once, outside
    // neon, so that its three strokes coincide.
    for (double y = -REACH; y < 70; y += 17) bolt.push_back({jitter.roll(-26, 26), y});
    bolt.push_back({0, 76});
    fx.neon(6, fx.life(), [&] {
        for (const Point p : bolt) fx.canvas.line(p);
        fx.canvas.move(bolt[3]).line(bolt[4] + Point{38, 0}).line(bolt[6] + Point{50, 0});
    });
    // A pool of light on the ground, flattened to 0.28 of its width. The canvas stays moved and
    // flattened afterwards, so this must come last.
    fx.canvas.translate(bolt.back()).scale(1, 0.28).glow({}, 85, fx.color.light(0.4).alpha(fx.life()));
}

/// A turning circle of runes; give it a flat box to lay it on the ground.
void aura(Fx& fx) {
    constexpr int POINTS = 6;
    // A sixth of a turn in each loop, after which the figure matches itself.
    const double turn = fx.t * TURN / POINTS;
    fx.canvas.glow({}, REACH, fx.color.alpha(0.35 + 0.1 * wave(fx.t)));
    fx.neon(2.2, 1, [&] { fx.canvas.circle({}, 90).circle({}, 72); });
    // With the inner radius half the outer, a star of three points is a plain triangle; two of
    // them, half a turn apart, make a six-pointed star.
    fx.neon(1.5, 0.8, [&] { fx.canvas.star({}, 72, 36, 3, turn).star({}, 72, 36, 3, turn + PI).circle({}, 26); });
    // Eighteen marks between the two circles, turning against the triangles. Every third one is
    // larger, so the large ones stand 60 degrees apart and also match after one loop.
    for (int i = 0; i < 3 * POINTS; ++i) fx.canvas.star(polar(i * TURN / (3 * POINTS) - turn, 81), i % 3 ? 3 : 6, 2, 4);
    fx.canvas.fill(fx.core());
}

void pillar(Fx& fx) {
    {
        // Keeps the flattening to the circle on the ground; the columns and motes below need the
        // upright axes.
        const Canvas::Scope scope(fx.canvas);
        fx.canvas.translate({0, 68}).scale(1, 0.3);
        aura(fx);
    }
    for (const double half : {72.0, 54.0, 30.0}) {
        fx.canvas.move({-half, -REACH})
            .line({half, -REACH})
            .line({half, 68})
            .curve({half, 68 + half * 0.4}, {-half, 68 + half * 0.4}, {-half, 68});
        fx.canvas.fill(Brush::linear({0, -REACH}, {0, 80},
                                     {fx.color.alpha(0), fx.color.alpha(0.12), fx.color.light(0.4).alpha(0.3)}));
    }
    motes(fx);
}

void portal(Fx& fx) {
    constexpr int ARMS = 5;
    fx.canvas.glow({}, REACH, fx.color.alpha(0.9)).glow({}, 45, fx.core());
    fx.neon(3, 0.75, [&] {
        for (int arm = 0; arm < ARMS; ++arm) {
            fx.canvas.move({});
            // The angle falls back by 0.04 radians for each unit of radius, which bends the arm
            // into a spiral, about 3.4 radians at the rim. Each arm moves to the centre first, or
            // it would be joined to the end of the one before.
            for (double r = 4; r < 86; r += 4) fx.canvas.line(polar((arm + fx.t) * TURN / ARMS - r * 0.04, r));
        }
    });
    fx.neon(3.5, 1, [&] { fx.canvas.circle({}, 86); });
}

void shield(Fx& fx) {
    const Color faint = fx.color.alpha(0.08);
    fx.canvas.circle({}, 90).fill(
        Brush::radial({}, 90, {faint, faint, faint, fx.color.alpha(0.2), fx.color.alpha(0.6 + 0.15 * wave(fx.t))}));
    fx.neon(1.8, 0.9, [&] { fx.canvas.circle({}, 90); });
    fx.neon(2.5, 0.6, [&] { fx.canvas.arc({}, 76, fx.t * TURN, fx.t * TURN + 0.8); });
}

void flame(Fx& fx) {
    fx.canvas.glow({0, 35}, 65, fx.color.alpha(0.5));
    // The full flame, then a paler one at 0.55 of its size over it. Each pass rolls its own start
    // in particles, so the inner tongues don't simply copy the outer.
    for (const double size : {1.0, 0.55}) {
        fx.particles(14, [&](double age, double own) {
            const Point at{own * 42 * size * (1 - age * 0.8), 58 - 105 * age * size};
            const double r = 36 * size * std::sqrt(swell(age)) * (1 - age * 0.6);
            // A teardrop: a tip 2.2 radii above the centre, swaying, joined to an arc that runs
            // round the underside.
            fx.canvas.move(at + Point{6 * wave(age + own), -2.2 * r}).arc(at, r, -0.4, PI + 0.4).close();
            fx.canvas.fill((size < 1 ? fx.color.mix(rgb(0xfff2a0), 0.8) : fx.color).alpha(0.6 * (1 - age * age)));
        });
    }
}

void smoke(Fx& fx) {
    for (int i = 0, n = fx.count(10); i < n; ++i) {
        const Point at = polar(i * TURN / n, fx.dice.roll(25, 55) * easeOut(fx.t + 0.1));
        fx.canvas.glow(at, 26 + 18 * fx.t, fx.color.light(fx.dice.roll(0, 0.4)).alpha(fx.life()));
    }
}

void spikes(Fx& fx) {
    for (int i = 0, n = fx.count(9); i < n; ++i) {
        const double across = fx.dice.roll(-1, 1);
        // Later spikes stand lower and are drawn over earlier ones, so they look nearer.
        const Point foot{across * 65, 55 + 30.0 * i / n};
        // Spikes in the middle are tallest and upright, those at the sides short and leaning out:
        // at full growth, across = 0 rises 145, and across = 1 rises 70 and leans 28.
        const Point tip = foot + Point{across * 28, -145 + 75 * std::abs(across)} * easeOut(fx.t * 3 + 0.1);
        // The two halves share the edge from the tip to the foot's front; a light left and a
        // darker right make the spike look solid.
        fx.canvas.polygon({foot - Point{14, 0}, tip, foot + Point{0, 6}}).fill(fx.core().alpha(fx.life() * 0.9));
        fx.canvas.polygon({foot + Point{14, 0}, tip, foot + Point{0, 6}}).fill(fx.color.alpha(fx.life() * 0.9));
    }
}

void whirl(Fx& fx) {
    for (int level = 0; level < 8; ++level) {
        const Canvas::Scope scope(fx.canvas);
        const double start = fx.t * TURN + level * 1.9;
        // Rings go up from y = 80 to -67 while their radius grows from 16 to 79, which makes a
        // funnel. The scope is opened for each level, or the moves and flattening would add up.
        fx.canvas.translate({7 * wave(fx.t + level * 0.15), 80 - level * 21.0}).scale(1, 0.3);
        fx.neon(5, 0.8, [&] { fx.canvas.arc({}, 16 + level * 9, start, start + 4.2); });
    }
}

void rain(Fx& fx) {
    fx.particles(12, [&](double age, double own) {
        const Point at{own * 70 + 22 - 44 * age, -60 + 150 * age};
        // The streak's slope, 10 across to 34 up, matches the drop's path, 44 across to 150 down,
        // so each drop falls along its own line.
        fx.neon(2.5, swell(age), [&] { fx.canvas.move(at + Point{10, -34}).line(at); });
    });
}

void petals(Fx& fx) {
    fx.particles(16, [&](double age, double own) {
        const Canvas::Scope scope(fx.canvas);
        // One full turn in a petal's life, with its own number as the starting angle, so the spin
        // also joins when the age wraps.
        fx.canvas.translate({own * 80 + 9 * wave(age + own), -90 + 180 * age}).rotate((age + own) * TURN);
        fx.canvas.move({-8, 0})
            .curve({0, -8}, {8, 0})
            .curve({0, 8}, {-8, 0})
            .fill(fx.color.light(0.25 + own * 0.25).alpha(clamp01(2 * swell(age))));
    });
}

void firework(Fx& fx) {
    for (int i = 0, n = fx.count(28); i < n; ++i) {
        const Point at = polar(i * TURN / n, (i % 2 ? 82 : 55) * easeOut(fx.t + 0.05));
        // The fall grows with the square of time, as under gravity, to 12 units at the end. The
        // trail's inner end does not sag, so the trails tilt downward.
        const Point sag{0, 12 * fx.t * fx.t};
        fx.canvas.move(at * 0.65).line(at + sag).stroke(fx.color.alpha(fx.life() * 0.7), 1.6);
        fx.twinkle(at + sag, 7, fx.life());
    }
}

// The painter is a template argument, so each effect gets a plain function of its own that takes a
// Stage and can stand in the table below.
template <void (*Draw)(Fx&)>
void paintEffect(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    // Puts the origin in the middle of the box and scales each axis by itself, so a circle becomes
    // an ellipse in a box that is not square; roundAt uses the aspect passed below to undo this.
    canvas.translate(box.center()).scale(box.w / (2 * REACH), box.h / (2 * REACH));
    Fx fx{canvas,
          parseColor(layer.word(0, "gold")),
          time,
          layer.number("density", 1),
          Dice(layer.integer("seed", 1)),
          box.w / box.h};
    Draw(fx);
}

}  // namespace

// Ties the name of each effect to its painter and a pair of sizes. A new effect needs a function
// that takes an Fx& and a row here.
Names<Kind> effectKinds() {
    return {
        {"glow", {paintEffect<glow>, {128, 128}}},         {"rays", {paintEffect<rays>, {200, 200}}},
        {"burst", {paintEffect<burst>, {160, 160}}},       {"hit", {paintEffect<hit>, {110, 110}}},
        {"ring", {paintEffect<ring>, {160, 160}}},         {"sparkle", {paintEffect<sparkle>, {100, 100}}},
        {"motes", {paintEffect<motes>, {110, 140}}},       {"gather", {paintEffect<gather>, {140, 140}}},
        {"orbit", {paintEffect<orbit>, {100, 100}}},       {"shimmer", {paintEffect<shimmer>, {96, 96}}},
        {"shine", {paintEffect<shine>, {84, 84}}},         {"slash", {paintEffect<slash>, {180, 180}}},
        {"claw", {paintEffect<claw>, {110, 110}}},         {"projectile", {paintEffect<projectile>, {110, 80}}},
        {"beam", {paintEffect<beam>, {200, 48}}},          {"lightning", {paintEffect<lightning>, {130, 260}}},
        {"aura", {paintEffect<aura>, {180, 90}}},          {"pillar", {paintEffect<pillar>, {150, 220}}},
        {"portal", {paintEffect<portal>, {120, 160}}},     {"shield", {paintEffect<shield>, {150, 160}}},
        {"flame", {paintEffect<flame>, {100, 130}}},       {"smoke", {paintEffect<smoke>, {130, 130}}},
        {"spikes", {paintEffect<spikes>, {150, 150}}},     {"whirl", {paintEffect<whirl>, {140, 180}}},
        {"rain", {paintEffect<rain>, {180, 200}}},         {"petals", {paintEffect<petals>, {200, 200}}},
        {"firework", {paintEffect<firework>, {200, 200}}},
    };
}

}  // namespace art
