// What a camp of the war rallies round: its great banner on a braced pole, and the totem pillar that the camps fight
// over, crowned with a flame.
#include "art/figure/Sculptors.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

constexpr Color STONE = rgb(0x9a9c94);
constexpr Color POLE = rgb(0x5a3a24);
constexpr double BASE_HALF = 20, BASE_HEIGHT = 8;

/// Shaken by a blow, and toppling at its end.
Rig::Stance standardStance(Moment moment) {
    const double t = moment.t;
    if (moment.action == Action::DEAD) return {.roll = 1.2 * t * t, .shift = {-10 * t * t, 0, 0}};
    if (moment.action == Action::HURT) return {.roll = 0.05 * wave(t * 2) * (1 - t)};
    return {};
}

/// A tall banner hanging from a crossbar, in the camp's colour within a gold border, with a round emblem.
void sculptBanner(Rig& rig, Color cloth, Color trim, Moment moment) {
    constexpr double TOP = 132, BAR = 122, HEM = 50, HALF = 18;
    rig.solid(block({-BASE_HALF, 0, -BASE_HALF}, {BASE_HALF, BASE_HEIGHT, BASE_HALF}), STONE);
    for (const Vec brace : {Vec{-1, 0, 0}, Vec{1, 0, 0}, Vec{0, 0, -1}})
        rig.solid({{brace * 16 + Vec{0, BASE_HEIGHT, 0}, 1.6}, {{0, 40, 0}, 1.4}}, POLE, 1);
    rig.solid({{{0, BASE_HEIGHT, 0}, 2.6}, {{0, TOP, 0}, 2}}, POLE, 2);
    rig.solid({{{0, TOP + 4, 0}, 3}}, GOLD, 3);
    rig.solid({{{-HALF - 3, BAR, 1}, 1.6}, {{HALF + 3, BAR, 1}, 1.6}}, POLE, 3);
    // The cloth hangs before the pole and sways; its lower edge ends in swallowtails.
    const double sway = wave(moment.t) * 2.5;
    const auto at = [&](double x, double y) { return Vec{x + sway * (BAR - y) / (BAR - HEM), y, 3}; };
    rig.solid({{at(-HALF, BAR - 2), 1},
               {at(HALF, BAR - 2), 1},
               {at(-HALF, HEM + 6), 1},
               {at(HALF, HEM + 6), 1},
               {at(-HALF + 1, HEM - 4), 0.8},
               {at(HALF - 1, HEM - 4), 0.8}},
              trim, 4);
    rig.patch({{at(-HALF + 3, BAR - 5), 1},
               {at(HALF - 3, BAR - 5), 1},
               {at(-HALF + 3, HEM + 6), 1},
               {at(HALF - 3, HEM + 6), 1},
               {at(-HALF + 4, HEM - 1), 0.6},
               {at(HALF - 4, HEM - 1), 0.6}},
              cloth, {0, 0, 1}, true);
    rig.patch({{at(0, 92), 9}}, trim, {0, 0, 1}, true);
    rig.patch({{at(0, 92), 6}}, cloth.dark(0.25), {0, 0, 1});
    for (const double x : {-HALF - 3, HALF + 3}) rig.solid({{{x, BAR, 1}, 2.2}}, GOLD, 4);
}

/// A stone pillar bound with bands of the trim and set with gilded marks, bearing a bronze bowl whose flame is the
/// camps' prize.
void sculptTotem(Rig& rig, Color flame, Color trim, Moment moment) {
    constexpr double TOP = 92;
    rig.solid(block({-BASE_HALF - 4, 0, -BASE_HALF - 4}, {BASE_HALF + 4, BASE_HEIGHT, BASE_HALF + 4}), STONE.dark(0.1));
    rig.solid(block({-BASE_HALF, BASE_HEIGHT, -BASE_HALF}, {BASE_HALF, BASE_HEIGHT + 5, BASE_HALF}), STONE);
    rig.solid({{{0, BASE_HEIGHT + 5, 0}, 14}, {{0, TOP, 0}, 11}}, STONE.light(0.1), 1);
    for (const double y : {26.0, 56.0, 84.0}) {
        const double girth = std::lerp(14.0, 11.0, (y - BASE_HEIGHT) / (TOP - BASE_HEIGHT)) + 0.6;
        std::vector<Ball> ring;
        for (int i = 0; i < 16; ++i) {
            const Point at = polar(i * TURN / 16, girth);
            for (const double lift : {0.0, 4.0}) ring.push_back({{at.x, y + lift, at.y}, 1.2});
        }
        rig.solid(ring, trim, 12);
        if (y > 80) continue;
        rig.patch({{{0, y + 11, girth}, 1},
                   {{-4, y + 15, girth - 0.5}, 1},
                   {{0, y + 19, girth}, 1},
                   {{4, y + 15, girth - 0.5}, 1}},
                  GOLD, {0, 0, 1}, true);
    }
    rig.solid({{{0, TOP + 2, 0}, 10}, {{0, TOP + 9, 0}, 17}}, rgb(0xb07a3a), 3);
    const double flicker = 1 + 0.12 * wave(moment.t * 2);
    rig.solid({{{0, TOP + 12, 0}, 12 * flicker}, {{0, TOP + 40 * flicker, 0}, 1}}, flame, 4);
    rig.solid({{{0, TOP + 12, 0}, 7}, {{0, TOP + 28 * flicker, 0}, 0.8}}, flame.light(0.55), 12);
}

const Names<bool> TOTEM{{"banner", false}, {"totem", true}};

}  // namespace

void sculptStandard(Rig& rig, const Layer& layer, Moment moment) {
    const bool totem = named(TOTEM, layer.word(0), "standard");
    const Color color = parseColor(layer.word(1, totem ? "orange" : "crimson"));
    rig.castShadow(BASE_HALF + 6, BASE_HALF + 6);
    rig.stance = standardStance(moment);
    if (totem) {
        sculptTotem(rig, color, layer.color("trim", "crimson"), moment);
        rig.setHead({{0, 70, 0}, 62});
    } else {
        sculptBanner(rig, color, layer.color("trim", "gold"), moment);
        rig.setHead({{0, 70, 0}, 66});
    }
}

}  // namespace art
