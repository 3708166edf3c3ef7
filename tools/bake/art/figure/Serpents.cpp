// Long creatures that crawl on their bellies or on short legs: snakes, many-headed hydras and long dragons.
#include <cmath>

#include "art/figure/Sculptors.h"

namespace art {
namespace {

constexpr int SEGMENTS = 16;
/// From the tail's tip to the root of the neck, as the body lies.
constexpr double BODY_LENGTH = 130;
/// How far the coils swing out to either side.
constexpr double COIL_SWING = 24;
constexpr double NECK_HEIGHT = 46;
/// How far to either side of upright the outer necks of a many-headed creature lean, in radians.
constexpr double FAN_HALF_ANGLE = 1.1;
/// How much longer than a single neck the necks of many heads reach, and how much shorter every other one is.
constexpr double FAN_REACH = 40;
constexpr double FAN_STAGGER = 16;
constexpr Color TONGUE = rgb(0xc8303c);
constexpr Color MOUTH = rgb(0x8a1c24);
constexpr int WHISKER_STEPS = 6;

struct Serpent {
    Rig& rig;
    const Layer& layer;
    Color scales, trim;
    Moment moment;
    double girth;
    bool dragon;  ///< horned and whiskered, on four short legs, its body arching off the ground

    bool running() const { return moment.action == Action::MOVE; }
};

/// The throat and belly, and a dragon's lower jaw, paler than the scales.
Color throatOf(const Serpent& s) {
    return s.layer.has("belly") ? s.layer.color("belly", "") : s.trim.light(0.35);
}

double radiusAt(const Serpent& s, double share) {
    return s.girth * (0.18 + 0.82 * std::sqrt(share));
}

/// The middle of the body at `share` of its length from the tail's tip. A snake lies coiled round the root of its neck;
/// a dragon's body winds in wide S curves beside it, arching off the ground.
Vec bodyAt(const Serpent& s, double share) {
    const double slither = s.running() ? s.moment.t : 0.03 * wave(s.moment.t);
    const double radius = radiusAt(s, share);
    if (s.dragon) {
        const double phase = (share * 1.25 - slither) * TURN;
        const double arch = 10 + 10 * std::sin(phase + 1) * (1 - share * 0.6);
        return {std::sin(phase) * COIL_SWING * 1.6 * (1.1 - share), radius + arch, BODY_LENGTH * 0.75 * (share - 0.8)};
    }
    const double turn = (share * 1.35 + slither * 0.1) * TURN, reach = COIL_SWING * 1.7 * (1.05 - share * 0.75);
    return {std::sin(turn) * reach, radius + (1 - share) * 4, -std::cos(turn) * reach * 0.8 - 6};
}

void addBody(const Serpent& s) {
    std::vector<Ball> body;
    for (int i = 0; i <= SEGMENTS; ++i) {
        const double share = i / double(SEGMENTS);
        body.push_back({bodyAt(s, share), radiusAt(s, share)});
    }
    s.rig.chain(body, s.scales);
    // A ridge of scales along the back, which a dragon wears as spines.
    for (int i = 2; i < SEGMENTS; i += 2) {
        const double share = i / double(SEGMENTS);
        const Vec top = bodyAt(s, share) + Vec{0, radiusAt(s, share) * 0.85, 0};
        const double spike = s.dragon ? 7 : 2.5;
        s.rig.solid({{top, radiusAt(s, share) * 0.32}, {top + Vec{0, spike, -spike * 0.4}, 0.5}}, s.trim, 3);
    }
    const Vec tip = bodyAt(s, 0);
    if (s.dragon) s.rig.patch({{tip, 5}, {tip + Vec{0, 3, -8}, 1.5}}, s.trim, ALL_ROUND);
}

void addLegs(const Serpent& s) {
    for (const double share : {0.38, 0.82}) {
        const Vec hip = bodyAt(s, share);
        for (const double side : {-1.0, 1.0}) {
            const double stride = s.running() ? wave(s.moment.t + share + side * 0.25) * 7 : 0;
            const Vec foot{hip.x + side * s.girth * 1.2, 3, hip.z + stride};
            const Vec knee = between(hip, foot, 0.5) + Vec{side * 4, 2, -2};
            s.rig.chain({{hip, s.girth * 0.42}, {knee, s.girth * 0.3}, {foot, s.girth * 0.26}}, s.scales.dark(0.1), -2);
            s.rig.patch({{foot, s.girth * 0.28}, {foot + Vec{0, -1, 3}, s.girth * 0.22}}, s.trim.dark(0.1), ALL_ROUND,
                        true);
        }
    }
}

/// An antler that branches and sweeps back and out, so that from the front the two stand in a V and not as ears.
void addAntler(const Serpent& s, Ball head, double side) {
    const Vec root = head.at + Vec{side * head.radius * 0.5, head.radius * 0.7, -head.radius * 0.3};
    const Vec fork = root + Vec{side * head.radius * 0.55, head.radius * 0.75, -head.radius * 0.6};
    s.rig.chain({{root, head.radius * 0.2},
                 {fork, head.radius * 0.14},
                 {fork + Vec{side * head.radius * 0.5, head.radius * 0.55, -head.radius * 0.9}, 0.6}},
                GOLD.light(0.3), 4);
    s.rig.chain({{fork, head.radius * 0.11}, {fork + Vec{side * head.radius * 0.1, head.radius * 0.6, 0}, 0.5}},
                GOLD.light(0.3), 4);
}

void addDragonCrest(const Serpent& s, Ball head, Vec nose) {
    // A mane of flame-shaped locks behind the head, which frames the face from the front and trails it from the side.
    constexpr int LOCKS = 7;
    for (int i = 0; i < LOCKS; ++i) {
        const double angle = PI * (-0.05 + 1.1 * i / (LOCKS - 1.0));
        const Vec out{std::cos(angle), std::sin(angle) * 0.8 - 0.25, 0};
        const Vec root = head.at + out * (head.radius * 0.7) + Vec{0, 0, -head.radius * 0.55};
        const double sway = wave(s.moment.t + i * 0.13) * 1.5;
        s.rig.solid(
            {{root, head.radius * 0.36}, {root + out * (head.radius * 1.35) + Vec{sway, 0, -head.radius * 0.5}, 0.6}},
            s.trim.light(0.1), -2);
    }
    // A flood dragon, a jiao of the deep waters, is a dragon without antlers.
    const bool antlers = s.layer.flag("horns", true);
    for (const double side : {-1.0, 1.0}) {
        if (antlers) addAntler(s, head, side);
        // Long whiskers in the mane's colour that spring from the corners of the lip, sweep out and back and curl up
        // at their tips: a flowing moustache from the front and a trail from the side, never tusks hanging down.
        const double sway = wave(s.moment.t + side * 0.2) * 2;
        const Vec lip = nose + Vec{side * head.radius * 0.38, -head.radius * 0.12, 0};
        std::vector<Ball> whisker;
        for (int k = 0; k <= WHISKER_STEPS; ++k) {
            const double t = 1.0 * k / WHISKER_STEPS;
            const double rise = -3 * std::sin(TURN * t * 0.9) - 4 * t + sway * t;
            whisker.push_back({lip + Vec{side * 14 * t, rise, -26 * t}, 0.75 - 0.4 * t});
        }
        s.rig.chain(whisker, s.trim.light(0.1), 7);
        // A heavy brow over each eye, which frowns from the front.
        const Vec brow = head.at + Vec{side * head.radius * 0.18, head.radius * 0.5, head.radius * 0.85};
        s.rig.chain({{brow, head.radius * 0.13},
                     {brow + Vec{side * head.radius * 0.5, head.radius * 0.2, -head.radius * 0.3}, head.radius * 0.09}},
                    s.trim, 7);
    }
}

/// A dragon's long muzzle: a pale nose with flared nostrils over a long lower jaw hung open, pale as its throat, on a
/// red mouth with fangs above and below, so that its face reads as a dragon's from the front as well as from the side.
void addDragonMuzzle(const Serpent& s, Ball head, Vec nose) {
    const double r = head.radius;
    const Vec hinge = head.at + Vec{0, -r * 0.5, r * 0.25};
    const Vec chin = nose + Vec{0, -r * 1.2, -r * 0.1};
    s.rig.solid({{hinge, r * 0.4}, {chin, r * 0.24}}, throatOf(s), 5);
    // The open mouth is a wedge from the hinge to the snout's tip and the chin: a gap between the jaws from the side,
    // a red hollow under the nose from the front.
    const Vec upperTip = nose + Vec{0, -r * 0.42, r * 0.05};
    const Vec lowerTip = chin + Vec{0, r * 0.22, r * 0.05};
    s.rig.patch({{hinge + Vec{0, r * 0.15, r * 0.35}, r * 0.14}, {upperTip, r * 0.3}, {lowerTip, r * 0.22}}, MOUTH,
                ALL_ROUND, true);
    for (const double side : {-1.0, 1.0}) {
        s.rig.patch({{upperTip + Vec{side * r * 0.22, r * 0.05, r * 0.12}, r * 0.09},
                     {upperTip + Vec{side * r * 0.2, -r * 0.28, r * 0.1}, r * 0.03}},
                    WHITE, ALL_ROUND, true);
        s.rig.patch({{lowerTip + Vec{side * r * 0.18, -r * 0.02, r * 0.1}, r * 0.07},
                     {lowerTip + Vec{side * r * 0.16, r * 0.2, r * 0.08}, r * 0.025}},
                    WHITE, ALL_ROUND, true);
    }
    // The bridge of the nose runs from between the brows to a broad pad whose nostrils flare at its top.
    s.rig.solid({{head.at + Vec{0, r * 0.4, r * 0.85}, r * 0.2}, {nose + Vec{0, r * 0.08, r * 0.1}, r * 0.4}},
                s.scales.light(0.22), 7);
    for (const double side : {-1.0, 1.0})
        s.rig.patch({{nose + Vec{side * r * 0.24, r * 0.12, r * 0.42}, r * 0.11},
                     {nose + Vec{side * r * 0.3, r * 0.2, r * 0.36}, r * 0.06}},
                    s.trim.dark(0.35), {0, 0.3, 1});
}

void addHead(const Serpent& s, Ball head) {
    const Vec nose = head.at + Vec{0, -head.radius * 0.2, head.radius * (s.dragon ? 1.3 : 1.05)};
    s.rig.solid({{head.at, head.radius}, {nose, head.radius * (s.dragon ? 0.55 : 0.6)}}, s.scales.light(0.08), 6);
    if (s.dragon) {
        addDragonMuzzle(s, head, nose);
    } else {
        s.rig.patch({{nose + Vec{-head.radius * 0.3, -head.radius * 0.3, head.radius * 0.1}, head.radius * 0.12},
                     {nose + Vec{head.radius * 0.3, -head.radius * 0.3, head.radius * 0.1}, head.radius * 0.12}},
                    INK.alpha(0.7), {0, -0.2, 1});
    }
    addEyes(s.rig, {head.at + Vec{0, head.radius * 0.15, 0}, head.radius * 1.05}, 0.75, s.layer.color("eyes", "yellow"),
            suffers(s.moment));
    if (s.layer.has("flame")) {
        // The torch that lights the dark, held in its jaws.
        const Vec torch = nose + Vec{0, -head.radius * 0.35, head.radius * 0.45};
        const double flicker = 1 + 0.1 * wave(s.moment.t * 2);
        s.rig.solid({{torch, head.radius * 0.32 * flicker}, {torch + Vec{0, head.radius * 0.9, 0}, 0.6}},
                    s.layer.color("flame", ""), 8);
        s.rig.patch({{torch, head.radius * 0.16}}, WHITE.alpha(0.8), ALL_ROUND);
    }
    if (s.dragon) return addDragonCrest(s, head, nose);
    if (!s.moment.attacking()) return;
    // A snake strikes with its forked tongue out.
    for (const double side : {-1.0, 1.0}) {
        const Vec root = nose + Vec{0, -head.radius * 0.3, head.radius * 0.3};
        s.rig.chain({{root, 0.9}, {root + Vec{0, -1, 5}, 0.7}, {root + Vec{side * 2.5, -2, 8}, 0.4}}, TONGUE, 7);
    }
}

/// Where each head is held: one high over the coils, or many fanned out from a shared neck.
std::vector<Vec> headPlaces(const Serpent& s, Vec neckRoot, int heads) {
    const double sway = wave(s.moment.t + 0.2) * 2;
    if (heads == 1) return {neckRoot + Vec{sway, NECK_HEIGHT, 14}};
    // The necks fan out on an arc, every other one shorter, so that each head stands clear of its neighbours and the
    // crown of heads reads as so many snakes rather than one round mass.
    std::vector<Vec> places;
    for (int i = 0; i < heads; ++i) {
        const double lean = (i - (heads - 1) / 2.0) / std::max(1.0, (heads - 1) / 2.0);
        const double angle = lean * FAN_HALF_ANGLE;
        const double reach = NECK_HEIGHT + FAN_REACH - (i % 2) * FAN_STAGGER;
        places.push_back(neckRoot + Vec{std::sin(angle) * reach + sway, std::cos(angle) * reach * 0.85,
                                        10 - 6 * std::abs(lean) + 4 * (i % 2)});
    }
    return places;
}

void addNecksAndHeads(const Serpent& s, int heads) {
    const Vec root = bodyAt(s, 1);
    const Vec fork = root + Vec{0, NECK_HEIGHT * 0.35, 4};
    const std::vector<Vec> places = headPlaces(s, root, heads);
    const double headRadius = heads == 1 ? s.girth * 1.1 : s.girth * 0.55;
    s.rig.solid({{root, s.girth}, {fork, s.girth * (heads == 1 ? 0.9 : 1.05)}}, s.scales, 2);
    Vec low = places.front(), high = places.front();
    for (const Vec& head : places) {
        const Vec bend = between(fork, head, 0.5) + Vec{0, 0, -6};
        const double neck = heads == 1 ? s.girth * 0.85 : s.girth * 0.45;
        s.rig.chain({{fork, neck}, {bend, neck * 0.9}, {head, headRadius * 0.7}}, s.scales, 3);
        // The pale throat shows to whoever the creature faces.
        s.rig.patch({{between(fork, head, 0.3) + Vec{0, 0, neck * 0.7}, neck * 0.6},
                     {between(fork, head, 0.85) + Vec{0, 0, neck * 0.6}, neck * 0.5}},
                    throatOf(s), {0, 0, 1});
        addHead(s, {head, headRadius});
        low = {std::min(low.x, head.x), std::min(low.y, head.y), 0};
        high = {std::max(high.x, head.x), std::max(high.y, head.y), 0};
    }
    // A portrait of many heads shows them all and the necks that join them, rather than the sky above.
    const double drop = heads == 1 ? 0 : headRadius * 1.5;
    const Vec middle = between(low, high, 0.5) + Vec{0, -drop, places.front().z};
    s.rig.setHead({middle, std::max(headRadius * 2.4, (high.x - low.x) * 0.5 + headRadius * 2.2)});
}

/// A dragon's wing is a bat's, never a bird's: the arm rises to the wrist, the wing's highest point, and long finger
/// bones fan from it outwards and down with a leathery skin stretched between them, its trailing edge bitten deep
/// between the fingers' tips, so that a winged dragon seen from the front reads as a dragon and not as a phoenix, and
/// from the side as a bat's wing rather than a star or a sail.
void addDragonWing(const Serpent& s, Color color, Vec root, double side, double span, double beat) {
    constexpr Point TIPS[] = {{1.08, 0.74}, {0.96, 0.3}, {0.62, 0.02}};
    constexpr Point ON_THE_BODY{0.14, -0.04};
    constexpr double SCALLOP = 0.72;
    const double sweep = (s.rig.showsSide() ? 0.95 : 0.2) + 0.16 * beat;
    const auto at = [&](Point p) { return root + Vec{side * p.x, p.y, 0}.turned(side * sweep) * span; };
    const Vec wrist = at({0.4, 0.92 + 0.05 * beat});
    const double bone = span * 0.04;
    std::vector<Vec> edge;
    for (const Point tip : TIPS) edge.push_back(at(tip) + Vec{0, -4 * beat, 0});
    edge.push_back(at(ON_THE_BODY));
    // The skin between each two fingers dips in towards the wrist halfway between their tips.
    std::vector<std::vector<Ball>> skin{{{root, bone * 1.6}, {wrist, bone}, {edge.back(), 0.8}}};
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const Vec notch = between(wrist, between(edge[i - 1], edge[i], 0.5), SCALLOP);
        skin.push_back({{wrist, bone}, {edge[i - 1], 0.8}, {notch, 0.8}});
        skin.push_back({{wrist, bone}, {notch, 0.8}, {edge[i], 0.8}});
    }
    s.rig.sheet(skin, color.light(0.22), -2);
    // The arm and the fingers over the skin, in the scales' colour, with a claw at the wrist.
    const Color bones = s.scales;
    s.rig.chain({{root, bone * 1.5}, {wrist, bone * 1.2}}, bones, 2);
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) s.rig.chain({{wrist, bone}, {edge[i], 0.7}}, bones, 2);
    s.rig.solid({{wrist, bone * 1.3}, {wrist + Vec{side * bone * 2, bone * 2.5, 0}, 0.5}}, s.trim, 3);
}

}  // namespace

void sculptSerpent(Rig& rig, const Layer& layer, Moment moment) {
    const Serpent serpent{rig,
                          layer,
                          parseColor(layer.word(0, "green")),
                          layer.color("trim", "cream"),
                          moment,
                          layer.number("girth", 11),
                          layer.flag("dragon")};
    rig.castShadow(COIL_SWING + serpent.girth, BODY_LENGTH * 0.55);
    rig.stance = creatureStance(moment, NECK_HEIGHT);
    if (serpent.running()) rig.stance = {.shift = {0, 1.5 * wave(moment.t), 0}};
    addBody(serpent);
    if (serpent.dragon) addLegs(serpent);
    if (layer.has("wings")) {
        const Vec root = bodyAt(serpent, 0.8) + Vec{0, serpent.girth * 0.6, 0};
        for (const double side : {-1.0, 1.0}) {
            const Vec shoulder = root + Vec{side * serpent.girth * 0.6, 0, 0};
            if (serpent.dragon)
                addDragonWing(serpent, layer.color("wings", ""), shoulder, side, 64, wave(moment.t));
            else
                addWing(rig, layer.color("wings", ""), shoulder, side, 64, wave(moment.t));
        }
    }
    addNecksAndHeads(serpent, std::max(1, layer.integer("heads", 1)));
}

}  // namespace art
