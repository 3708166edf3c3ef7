// A watchtower of the war: a stone body with arrow slits on a plinth, a parapet, and a tiled roof with its pennant.
#include "art/figure/Sculptors.h"

namespace art {
namespace {

constexpr double PLINTH = 24, BODY_FOOT = 18, BODY_TOP = 15;
constexpr double PLINTH_HEIGHT = 9, BODY_HEIGHT = 66, DECK = 5, PARAPET = 9, ROOF_RISE = 26, EAVES = 27;
constexpr Color TIMBER = rgb(0x6b4128);

/// A square block standing on `base` that narrows from `foot` at its bottom to `top` at its top, both half widths.
std::vector<Ball> tapered(Vec base, double height, double foot, double top, double round = 1.5) {
    std::vector<Ball> corners;
    for (const auto& [y, half] : {std::pair{0.0, foot}, {height, top}})
        for (const double x : {-half, half})
            for (const double z : {-half, half}) corners.push_back({base + Vec{x, y, z}, round});
    return corners;
}

/// The four faces' outward sides, and where on each a point lies at a height and across it.
struct Faces {
    static constexpr Vec OUTWARD[]{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

    static Vec on(Vec outward, double half, double y, double across) {
        const Vec side{outward.z, 0, -outward.x};
        return outward * half + side * across + Vec{0, y, 0};
    }
};

/// How the tower stands: still, shaken by a blow or its own shot, and falling in on itself at its end.
Rig::Stance towerStance(Moment moment) {
    const double t = moment.t;
    if (moment.action == Action::DEAD) return {.roll = 0.35 * t * t, .shift = {-6 * t * t, -22 * t * t, 0}};
    if (moment.action == Action::HURT) return {.roll = 0.03 * wave(t * 2) * (1 - t)};
    if (moment.attacking()) return {.shift = {0, 0, -1.5 * (ramp(t, 0.3, 0.4) - ramp(t, 0.4, 0.8))}};
    return {};
}

void addBody(Rig& rig, Color stone, Color trim) {
    rig.solid(tapered({}, PLINTH_HEIGHT, PLINTH + 2, PLINTH), stone.dark(0.15));
    const double foot = PLINTH_HEIGHT, top = foot + BODY_HEIGHT;
    rig.solid(tapered({0, foot, 0}, BODY_HEIGHT, BODY_FOOT, BODY_TOP), stone);
    for (const Vec& outward : Faces::OUTWARD) {
        // Courses of stone, a band of the trim, and two slits for the archers.
        for (const double y : {foot + 14, foot + 30, foot + 50}) {
            const double half = std::lerp(BODY_FOOT, BODY_TOP, (y - foot) / BODY_HEIGHT) + 0.3;
            rig.patch({{Faces::on(outward, half, y, -half + 1), 0.5}, {Faces::on(outward, half, y, half - 1), 0.5}},
                      stone.dark(0.35), outward);
        }
        const double band = top - 8, half = BODY_TOP + 0.8;
        rig.patch({{Faces::on(outward, half, band, -half), 2.2}, {Faces::on(outward, half, band, half), 2.2}}, trim,
                  outward, true);
        for (const double across : {-6.0, 6.0}) {
            const double y = foot + 38, at = std::lerp(BODY_FOOT, BODY_TOP, 38 / BODY_HEIGHT) + 0.4;
            rig.patch({{Faces::on(outward, at, y - 6, across), 1.4}, {Faces::on(outward, at, y + 6, across), 1.4}}, INK,
                      outward);
        }
        if (outward.z <= 0) continue;
        // The door faces the way the tower looks.
        rig.patch({{Faces::on(outward, BODY_FOOT + 0.4, foot + 1, -7), 1},
                   {Faces::on(outward, BODY_FOOT + 0.4, foot + 1, 7), 1},
                   {Faces::on(outward, BODY_FOOT - 0.4, foot + 15, -6), 4},
                   {Faces::on(outward, BODY_FOOT - 0.4, foot + 15, 6), 4}},
                  TIMBER.dark(0.2), outward, true);
    }
}

void addTop(Rig& rig, Color stone, Color roof, Color trim, Moment moment) {
    const double deck = PLINTH_HEIGHT + BODY_HEIGHT;
    rig.solid(tapered({0, deck, 0}, DECK, BODY_TOP + 6, BODY_TOP + 6), TIMBER);
    const double merlonFoot = deck + DECK, half = BODY_TOP + 4;
    for (int i = 0; i < 8; ++i) {
        // Round the parapet: its corners and the middles of its sides.
        const Point spot = polar(i * TURN / 8, 1);
        const Vec at{std::round(spot.x) * half, merlonFoot, std::round(spot.y) * half};
        rig.solid(tapered(at, PARAPET, 2.6, 2.6, 1), stone.light(0.1), 1);
    }
    // Four posts carry the roof over the parapet.
    const double eaves = merlonFoot + PARAPET + 6, apex = eaves + ROOF_RISE;
    for (const double x : {-1.0, 1.0})
        for (const double z : {-1.0, 1.0})
            rig.solid(
                {{{x * (half - 1), merlonFoot, z * (half - 1)}, 1.6}, {{x * (half - 1), eaves, z * (half - 1)}, 1.6}},
                TIMBER, 0.5);
    std::vector<Ball> tiles{{{0, apex, 0}, 1.5}};
    for (const double x : {-1.0, 1.0})
        for (const double z : {-1.0, 1.0}) tiles.push_back({{x * EAVES, eaves - 1, z * EAVES}, 2});
    rig.solid(tiles, roof, 2);
    for (const Vec& outward : Faces::OUTWARD)
        rig.patch({{Faces::on(outward, EAVES - 1, eaves - 1, -EAVES + 2), 1.4},
                   {Faces::on(outward, EAVES - 1, eaves - 1, EAVES - 2), 1.4}},
                  trim, outward + Vec{0, 0.6, 0});
    // The pennant of its camp, on a gilded finial.
    const Vec top{0, apex + 16, 0};
    rig.solid({{{0, apex - 2, 0}, 1.2}, {top, 1}}, GOLD.dark(0.2), 3);
    const double flutter = wave(moment.t) * 2.5;
    rig.solid({{top - Vec{0, 1, 0}, 0.8},
               {top - Vec{0, 8, 0}, 0.8},
               {top + Vec{14, -3 + flutter, flutter}, 0.6},
               {top + Vec{11, -6 + flutter, flutter}, 0.5}},
              roof.light(0.15), 3);
    rig.solid({{top + Vec{0, 1.5, 0}, 2}}, GOLD, 3);
}

}  // namespace

void sculptTower(Rig& rig, const Layer& layer, Moment moment) {
    const Color stone = parseColor(layer.word(0, "#9a9c94"));
    rig.castShadow(PLINTH + 6, PLINTH + 6);
    rig.stance = towerStance(moment);
    addBody(rig, stone, layer.color("trim", "gold"));
    addTop(rig, stone, layer.color("roof", "jade"), layer.color("trim", "gold"), moment);
    rig.setHead({{0, 62, 0}, 66});
}

}  // namespace art
