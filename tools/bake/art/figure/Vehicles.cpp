// War carts on four wheels: a siege cart that hurls stones from its catapult, and an armoured cart under iron plates.
#include "art/figure/Sculptors.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

constexpr double WHEEL_RADIUS = 13;
constexpr double TRACK = 21;  ///< from the middle to either wheel
constexpr double AXLE = 22;   ///< from the middle to the front and the rear axle
constexpr double BED_HALF_WIDTH = 17, BED_HALF_LENGTH = 33, BED_THICKNESS = 7;
constexpr int SPOKES = 6;
constexpr Color IRON = rgb(0x4a4c52);

struct Cart {
    Rig& rig;
    const Layer& layer;
    Color wood, trim, steel;
    Moment moment;

    bool running() const { return moment.action == Action::MOVE; }
    double bedTop() const { return WHEEL_RADIUS + 4 + BED_THICKNESS; }
};

/// A flat round thing standing across the cart's width, such as a wheel, as a ring of balls.
std::vector<Ball> disc(Vec middle, double radius, double thickness) {
    constexpr int AROUND = 16;
    std::vector<Ball> ring;
    for (int i = 0; i < AROUND; ++i) {
        const Point at = polar(i * TURN / AROUND, radius);
        ring.push_back({middle + Vec{0, at.y, at.x}, thickness});
    }
    return ring;
}

/// An iron-shod wheel whose spokes turn as the cart rolls; they show on the side that faces the viewer.
void addWheel(const Cart& c, double side, double axle) {
    const Vec hub{side * TRACK, WHEEL_RADIUS, axle};
    const double turn = c.running() ? -c.moment.t * TURN / SPOKES : 0;
    c.rig.solid(disc(hub, WHEEL_RADIUS - 1.5, 2.5), IRON, side * 0.5);
    const Vec outward{side, 0, 0};
    c.rig.patch(disc(hub + Vec{side * 2, 0, 0}, WHEEL_RADIUS - 4, 0.6), c.wood.dark(0.15), outward, true);
    for (int i = 0; i < SPOKES; ++i) {
        const Point at = polar(turn + i * TURN / SPOKES, WHEEL_RADIUS - 4);
        c.rig.patch({{hub + Vec{side * 2.5, 0, 0}, 1.3}, {hub + Vec{side * 2.5, at.y, at.x}, 1.1}}, c.wood.dark(0.5),
                    outward);
    }
    c.rig.patch(disc(hub + Vec{side * 3, 0, 0}, 2.6, 0.6), c.steel, outward, true);
}

/// The bed on its two axles, with its four wheels.
void addChassis(const Cart& c) {
    for (const double axle : {-AXLE, AXLE})
        c.rig.solid({{{-TRACK, WHEEL_RADIUS, axle}, 2}, {{TRACK, WHEEL_RADIUS, axle}, 2}}, IRON, -1);
    for (const double axle : {-AXLE, AXLE})
        for (const double side : {-1.0, 1.0}) addWheel(c, side, axle);
    const double low = WHEEL_RADIUS + 4;
    c.rig.solid(block({-BED_HALF_WIDTH, low, -BED_HALF_LENGTH}, {BED_HALF_WIDTH, c.bedTop(), BED_HALF_LENGTH}), c.wood);
    // The iron bands round the bed's ends.
    for (const double end : {-1.0, 1.0}) {
        const double z = end * (BED_HALF_LENGTH - 5);
        c.rig.patch({{{-BED_HALF_WIDTH, low + 1, z}, 1.8}, {{-BED_HALF_WIDTH, c.bedTop() - 1, z}, 1.8}}, c.steel,
                    {-1, 0, 0});
        c.rig.patch({{{BED_HALF_WIDTH, low + 1, z}, 1.8}, {{BED_HALF_WIDTH, c.bedTop() - 1, z}, 1.8}}, c.steel,
                    {1, 0, 0});
    }
}

/// A pennant in the trim's colour on a pole at the rear, which streams back as the cart rolls.
void addPennant(const Cart& c, Vec foot, double height) {
    const Vec top = foot + Vec{0, height, 0};
    c.rig.solid({{foot, 1.4}, {top, 1.2}}, c.wood.dark(0.2), 2);
    const double flutter = wave(c.moment.t * 2) * 2.5, trail = c.running() ? 1.4 : 1;
    c.rig.solid({{top - Vec{0, 1, 0}, 1},
                 {top - Vec{0, 9, 0}, 1},
                 {top + Vec{flutter, -3, -17 * trail}, 0.8},
                 {top + Vec{flutter * 0.5, -7, -13 * trail}, 0.6}},
                c.trim, 3);
    c.rig.solid({{top + Vec{0, 1.5, 0}, 2}}, GOLD, 3);
}

/// How far the catapult's arm has swung up from lying back over the bed: a throw, then the arm settles.
double throwOf(Moment moment) {
    if (!moment.attacking()) return 0;
    return ramp(moment.t, 0.15, 0.45) - 0.85 * ramp(moment.t, 0.6, 1);
}

/// Two posts hold the stop beam at the front, and the arm swings over them from the rear with a stone in its cup.
void addCatapult(const Cart& c) {
    const double top = c.bedTop();
    const double beamZ = 10, beamHeight = top + 30;
    for (const double side : {-1.0, 1.0}) {
        const Vec foot{side * 11, top, beamZ - 6};
        c.rig.solid({{foot, 2.4}, {foot + Vec{0, 30, 6}, 2}}, c.wood.dark(0.1), 1);
        c.rig.solid({{foot + Vec{0, 0, -18}, 2}, {foot + Vec{0, 27, 5}, 1.6}}, c.wood.dark(0.2), 1);
    }
    c.rig.solid({{{-13, beamHeight, beamZ}, 2.6}, {{13, beamHeight, beamZ}, 2.6}}, c.wood, 2);
    c.rig.solid({{{-13, beamHeight + 2.5, beamZ}, 1.2}, {{13, beamHeight + 2.5, beamZ}, 1.2}}, c.trim, 2.5);
    // The arm turns about its pivot near the front, from lying back (0) to upright against the beam (1).
    const Vec pivot{0, top + 5, 4};
    const double angle = 0.32 + 1.15 * throwOf(c.moment);
    const Vec along = Vec{0, std::sin(angle), -std::cos(angle)};
    const Vec cup = pivot + along * 36;
    c.rig.solid({{pivot + Vec{-9, 0, 0}, 2.4}, {pivot + Vec{9, 0, 0}, 2.4}}, IRON, 1.5);
    c.rig.solid({{pivot - along * 4, 2.6}, {cup, 2.2}}, c.wood.light(0.1), 2.5);
    c.rig.solid({{cup + Vec{-4.5, 1.5, 0}, 2}, {cup + Vec{4.5, 1.5, 0}, 2}, {cup + Vec{0, 1, -4}, 2}, {cup, 3}},
                c.steel, 3);
    // The stone lies in the cup until the throw lets it go.
    if (c.moment.attacking() && c.moment.t > 0.4) return;
    c.rig.solid({{cup + Vec{0, 5, 0}, 5}}, rgb(0x8a8478), 4);
}

/// A hull of iron plates over the bed, sloped like a roof, with rivets, slits for its crossbows and a spiked ram.
void addArmour(const Cart& c) {
    const double top = c.bedTop();
    const double ridge = top + 30, eaves = top + 8;
    c.rig.solid({{{-BED_HALF_WIDTH - 2, top, -BED_HALF_LENGTH - 1}, 1.5},
                 {{BED_HALF_WIDTH + 2, top, -BED_HALF_LENGTH - 1}, 1.5},
                 {{-BED_HALF_WIDTH - 2, top, BED_HALF_LENGTH - 4}, 1.5},
                 {{BED_HALF_WIDTH + 2, top, BED_HALF_LENGTH - 4}, 1.5},
                 {{-BED_HALF_WIDTH - 3, eaves, -BED_HALF_LENGTH}, 2},
                 {{BED_HALF_WIDTH + 3, eaves, -BED_HALF_LENGTH}, 2},
                 {{-BED_HALF_WIDTH - 3, eaves, BED_HALF_LENGTH - 6}, 2},
                 {{BED_HALF_WIDTH + 3, eaves, BED_HALF_LENGTH - 6}, 2},
                 {{-5, ridge, -BED_HALF_LENGTH + 6}, 3},
                 {{5, ridge, -BED_HALF_LENGTH + 6}, 3},
                 {{-5, ridge, BED_HALF_LENGTH - 14}, 3},
                 {{5, ridge, BED_HALF_LENGTH - 14}, 3}},
                c.steel, 1);
    for (const double side : {-1.0, 1.0}) {
        const Vec outward = Vec{side, 0.7, 0};
        for (const double z : {-22.0, -8.0, 6.0, 18.0}) {
            c.rig.patch({{{side * (BED_HALF_WIDTH + 2.5), eaves + 1, z}, 1.3}}, c.trim, outward, true);
            c.rig.patch({{{side * 11, ridge - 8, z}, 1.3}}, c.trim, outward, true);
        }
        c.rig.patch({{{side * 15, eaves + 5, -6}, 1.2}, {{side * 15, eaves + 5, 6}, 1.2}}, INK, outward);
    }
    // The ridge beam, and the armoured prow with its ram.
    c.rig.solid({{{0, ridge + 2, -BED_HALF_LENGTH + 5}, 2.4}, {{0, ridge + 2, BED_HALF_LENGTH - 13}, 2.4}}, c.trim, 2);
    const Vec prow{0, top + 8, BED_HALF_LENGTH - 2};
    c.rig.solid({{prow + Vec{-BED_HALF_WIDTH, -6, -4}, 2},
                 {prow + Vec{BED_HALF_WIDTH, -6, -4}, 2},
                 {prow + Vec{-BED_HALF_WIDTH + 4, 12, -8}, 2},
                 {prow + Vec{BED_HALF_WIDTH - 4, 12, -8}, 2},
                 {prow + Vec{0, 2, 4}, 3}},
                c.steel.light(0.1), 3);
    c.rig.patch({{prow + Vec{0, 6, -1}, 5}}, c.trim, {0, 0.3, 1}, true);
    c.rig.solid({{prow + Vec{0, 0, 2}, 4}, {prow + Vec{0, -1, 17}, 0.6}}, c.steel.light(0.3), 5);
}

/// How a cart rocks: it bounces on the road, recoils from a shot and rams forwards, shakes when struck and tips over.
Rig::Stance cartStance(const Cart& c, bool rams) {
    if (c.running()) return {.pitch = 0.02 * wave(c.moment.t * 2), .shift = {0, std::abs(wave(c.moment.t)) * 1.5, 0}};
    if (c.moment.action == Action::DEAD) {
        const double t = c.moment.t;
        return {.roll = 0.9 * t * t, .shift = {-10 * t * t, 2 * t, 0}};
    }
    if (!c.moment.attacking()) return suffers(c.moment) ? creatureStance(c.moment, 0) : Rig::Stance{};
    if (rams) return {.shift = {0, 0, 12 * (ramp(c.moment.t, 0.2, 0.45) - ramp(c.moment.t, 0.55, 1))}};
    const double recoil = ramp(c.moment.t, 0.4, 0.5) - ramp(c.moment.t, 0.5, 0.9);
    return {.pitch = -0.08 * recoil, .shift = {0, 0, -4 * recoil}};
}

const Names<bool> ARMOURED{{"siege", false}, {"armoured", true}};

}  // namespace

void sculptCart(Rig& rig, const Layer& layer, Moment moment) {
    const bool armoured = named(ARMOURED, layer.word(0), "cart");
    const Cart cart{rig,
                    layer,
                    parseColor(layer.word(1, "brown")),
                    layer.color("trim", "crimson"),
                    layer.color("steel", "silver"),
                    moment};
    rig.castShadow(TRACK + 6, BED_HALF_LENGTH + 6);
    rig.stance = cartStance(cart, armoured);
    addChassis(cart);
    if (armoured) {
        addArmour(cart);
        addPennant(cart, {0, cart.bedTop() + 30, -BED_HALF_LENGTH + 6}, 26);
    } else {
        addCatapult(cart);
        addPennant(cart, {-BED_HALF_WIDTH + 3, cart.bedTop(), -BED_HALF_LENGTH + 3}, 44);
    }
    // A portrait shows the whole cart.
    rig.setHead({{0, 39, 0}, 62});
}

}  // namespace art
