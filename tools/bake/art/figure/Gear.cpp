// What several kinds of figure have in common: weapons, wings, eyes and blocks.
#include <utility>

#include "art/figure/Sculptors.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

constexpr Color WOOD = rgb(0x6b4128);

/// Places balls along a weapon, measured from the hand, and across it.
struct Grip {
    Rig& rig;
    Color color;
    Vec hand, along, across;

    // Since addWeapon passes a unit `along`, lengths are plain figure units: with the hand at
    // height 60 and `along` straight up, g(44, 0, 2.8) is a ball of radius 2.8 at height 104. A
    // negative length lies behind the hand.
    Ball operator()(double length, double width, double radius) const {
        return {hand + along * length + across * width, radius};
    }
    void shaft(double from, double to) const { rig.solid({(*this)(from, 0, 1.5), (*this)(to, 0, 1.5)}, WOOD); }
};

// An entry sees only its Grip, not the pose, so one drawing serves every action. The sword shows
// the usual layout: shaft from -7 to 5, guard at 6, blade from 7 to a point of radius 0 at 54.
const Names<void (*)(const Grip&)> WEAPONS{
    {"none", [](const Grip&) {}},
    {"sword",
     [](const Grip& g) {
         g.shaft(-7, 5);
         g.rig.solid({g(7, 0, 2.8), g(44, 0, 2.8), g(54, 0, 0)}, g.color);
         g.rig.patch({g(9, 0, 0.5), g(46, 0, 0.4)}, WHITE.alpha(0.8), ALL_ROUND);
         g.rig.solid({g(6, -6, 1.6), g(6, 6, 1.6), g(7, 0, 3)}, GOLD, 3);
     }},
    {"sabre",
     [](const Grip& g) {
         g.shaft(-8, 5);
         g.rig.solid({g(7, 0, 2.6), g(38, -4, 3), g(36, 3, 2), g(54, 5, 0)}, g.color);
         g.rig.solid({g(6, 0, 4)}, GOLD, 3);
     }},
    {"spear",
     [](const Grip& g) {
         g.shaft(-26, 46);
         g.rig.solid({g(46, 0, 1.5), g(52, 0, 4), g(68, 0, 0)}, g.color);
         g.rig.solid({g(45, 0, 2.5), g(38, -2, 4)}, rgb(0xd6453c), 2);
     }},
    {"staff",
     [](const Grip& g) {
         g.shaft(-20, 42);
         g.rig.solid({g(36, 0, 1.5), g(43, 0, 4.5)}, GOLD);
         g.rig.solid({g(49, 0, 6.5)}, g.color, 3);
     }},
    {"axe",
     [](const Grip& g) {
         g.shaft(-12, 46);
         // `side` mirrors the widths only, and both blades start from the same ball at 37, so they
         // join on the shaft.
         for (const double side : {-1.0, 1.0}) {
             g.rig.solid({g(37, 0, 3), g(27, 13 * side, 1), g(37, 15 * side, 2.5), g(47, 13 * side, 1)}, g.color);
         }
     }},
    {"chests",
     [](const Grip& g) {
         // Three escort chests stacked in the arms, the smallest on top.
         for (const auto& [height, half] : {std::pair{0.0, 11.0}, std::pair{15.0, 9.0}, std::pair{28.0, 7.0}}) {
             // `half` is half the width and also the distance between the lower and upper balls.
             // The lowest chest has centres at 0 and 11 with radius 6.6, so it reaches 17.6, while
             // the next begins at 15 - 5.4 = 9.6. The overlap keeps gaps out of the stack.
             g.rig.solid({g(height, -half, half * 0.6), g(height, half, half * 0.6),
                          g(height + half, -half, half * 0.6), g(height + half, half, half * 0.6)},
                         g.color);
             g.rig.solid({g(height + half * 0.5, -half, 1.2), g(height + half * 0.5, half, 1.2)}, GOLD, 3);
         }
     }},
    {"fan",
     [](const Grip& g) {
         // The outer points lie about 32 from the hand, as (23, 23) and (32, 0) do, which makes
         // the edge an arc. The ribs end on it too: (29, 14) is also about 32 away.
         g.rig.solid({g(0, 0, 1), g(23, -23, 1), g(30, -12, 2), g(32, 0, 3), g(30, 12, 2), g(23, 23, 1)}, g.color);
         for (const double rib : {-14.0, -5.0, 5.0, 14.0})
             g.rig.patch({g(0, 0, 0.5), g(29, rib, 0.4)}, WOOD.alpha(0.6), ALL_ROUND);
     }},
};

}  // namespace

void addWeapon(Rig& rig, std::string_view kind, Color color, Vec hand, Vec direction) {
    // Without this, the length of `direction` would stretch the weapon.
    const Vec along = direction.unit();
    named(WEAPONS, kind, "weapon")({rig, color, hand, along, rig.broadside(along)});
}

// `side` is -1 or 1 and mirrors the wing, `span` scales it, and `beat` shifts both the sweep and
// the height of the wrist.
void addWing(Rig& rig, Color color, Vec root, double side, double span, double beat) {
    constexpr int FEATHERS = 7;
    // Swept so that no wing is seen edge-on.
    const double sweep = (rig.showsSide() ? 0.95 : 0.2) + 0.16 * beat;
    // Takes fractions of the span and returns a position, not an offset. `side` flips the x and
    // the angle together, which keeps the two wings mirror images.
    const auto at = [&](double out, double up) { return root + Vec{side * out, up, 0}.turned(side * sweep) * span; };
    const Vec wrist = at(0.42, 0.45 + 0.05 * beat);
    // A full-length row of feathers comes first, then a paler one at 0.55 of the length from the
    // same bases.
    for (const double length : {1.0, 0.55}) {
        for (int i = 0; i < FEATHERS; ++i) {
            // Runs from 0 at the wrist to 1 at the feather nearest the root. The 1.0 matters, as
            // integer division would give 0 for all but the last.
            const double share = i / (FEATHERS - 1.0);
            const Vec base = between(wrist, root, share * 0.75);
            // Angle and reach both fall with `share`. The middle feather has share 0.5, so its
            // angle is -0.375 and its reach 0.57, or about 38 units for a span of 66.
            const Point fan = polar(0.55 - share * 1.85, (0.68 - share * 0.22) * length);
            // Subtracting the root turns the position from `at` into an offset, which can then
            // start at the feather's own base.
            const Vec tip = base + (at(fan.x, fan.y) - root);
            rig.solid({{base, span * 0.03}, {between(base, tip, 0.62), span * 0.075}, {tip, 0.6}},
                      length < 1 ? color.light(0.55) : color.light(0.25 * share), length < 1 ? 8 : -2);
        }
    }
}

// Returns eight balls centred on the corners, so a shape built on them extends past `low` and
// `high` by `round`: from 0 to 10 with a round of 2, it reaches from -2 to 12.
std::vector<Ball> block(Vec low, Vec high, double round) {
    std::vector<Ball> corners;
    for (const double x : {low.x, high.x})
        for (const double y : {low.y, high.y})
            for (const double z : {low.z, high.z}) corners.push_back({{x, y, z}, round});
    return corners;
}

// Sizes and offsets scale with the head's radius, apart from the fixed thickness of a shut lid.
// `spread` is the angle of each eye from straight ahead.
void addEyes(Rig& rig, Ball head, double spread, Color color, bool shut) {
    const double size = head.radius * 0.155;
    for (const double side : {-1.0, 1.0}) {
        const Vec outward = Vec{0, 0, 1}.turned(side * spread);
        const Vec at = head.at + outward * (head.radius * 0.8) + Vec{0, head.radius * 0.2, 0};
        // Turned 0.12 further out than the eye itself, so each eye's viewing direction leans to
        // its own side.
        const Vec seenFrom = Vec{0, 0, 1}.turned(side * (spread + 0.12));
        if (shut) {
            // Turned by the same angle as `outward`, so the closed lid runs at right angles to it,
            // along the face.
            const Vec half = Vec{size, 0, 0}.turned(side * spread);
            rig.patch({{at - half, 0.8}, {at + half, 0.8}}, INK, seenFrom);
            continue;
        }
        rig.patch({{at + Vec{0, size * 0.5, 0}, size}, {at - Vec{0, size * 0.5, 0}, size * 0.92}}, color.dark(0.75),
                  seenFrom);
        rig.patch({{at - Vec{0, size * 0.55, 0}, size * 0.66}}, color, seenFrom);
        rig.patch({{at + Vec{0, size * 0.65, 0}, size * 0.42}}, WHITE, seenFrom);
    }
}

}  // namespace art
