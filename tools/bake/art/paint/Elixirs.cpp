// The elixirs of the world, drawn where the emoji font has only a chemist's test tube or flask, or a cup of tea: the
// alchemist's gourd, a calabash stoppered with wood and tied with a red cord, with the golden pills it keeps spilt at
// its foot; pills, one or a heap of three, glowing in a porcelain dish, of cinnabar or of what their kind is made of;
// the pill of rebirth on a lotus; the jade pill of growth with a young shoot; and the medicine bottle of life, a bottle
// of red glaze corked with wood.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color CALABASH = rgb(0xdca04a);
constexpr Color STOPPER_WOOD = rgb(0x7a4a2a);
constexpr Color RED_CORD = rgb(0xc8302c);
constexpr Color PILL = rgb(0xf2c23c);
constexpr Color LEAF = rgb(0x4f9a3a);
constexpr Color CINNABAR = rgb(0xe0462a);
constexpr Color PORCELAIN = rgb(0xf3efe4);
constexpr Color GLAZE_BLUE = rgb(0x3a68b0);
constexpr Color SPROUT_JADE = rgb(0x3fb08a);
constexpr Color RED_GLAZE = rgb(0xc0322a);
constexpr Color REVIVE_GOLD = rgb(0xe8b030);
constexpr Color CORD_GOLD = rgb(0xf0c64a);
constexpr Color PAPER = rgb(0xf2e6c4);
constexpr Color PILL_AMBER = rgb(0xf0b030);
constexpr Color MOUNT_BRONZE = rgb(0xb8733a);
constexpr Color MOUNT_PILL = rgb(0xf0d890);
constexpr Color WING_SKY = rgb(0x8cc8f0);
constexpr Color MARROW_WATER = rgb(0x5ad0e0);
constexpr Color BARRIER_VIOLET = rgb(0x7a3cc0);
constexpr Color HEART_AZURE = rgb(0x4a8ef0);
constexpr Color REBIRTH_PEARL = rgb(0xf6d8e4);
constexpr Color LOTUS_PINK = rgb(0xf08cb4);
constexpr Color CRACK_GOLD = rgb(0xffe070);
constexpr Color BOOST_EMBER = rgb(0xe8602a);
constexpr Color PILL_IVORY = rgb(0xf4ecd8);

/// A round pill with its shine and a soft light about it.
void pill(Canvas& c, Point at, double radius, Color color = PILL) {
    c.glow(at, radius * 2.2, color.light(0.4).alpha(0.55));
    c.circle(at, radius);
    lit(c, around(at, radius), color, 1.4);
    c.circle(at - Point{radius * 0.35, radius * 0.35}, radius * 0.3).fill(WHITE.alpha(0.85));
}

/// A small leaf on the stem, pointing up and to the right.
void leaf(Canvas& c, Point root) {
    c.move(root).curve({root.x + 1, root.y - 6}, {root.x + 10, root.y - 7});
    c.curve({root.x + 9, root.y - 1}, root).close();
    lit(c, {root.x, root.y - 7, 10, 7}, LEAF, 1.2);
}

/// The gourd, leaning to the left as one hangs from a belt, two pills at its foot.
void gourd(Canvas& c, Color calabash) {
    c.translate({-9, 2}).scale(0.9, 0.9);
    {
        const Canvas::Scope scope(c);
        c.translate({-6, 1}).rotate(-0.2);
        c.move({0, -46}).curve({1, -50}, {4, -51}).stroke(STOPPER_WOOD.dark(0.2), 2.2);
        leaf(c, {3, -50});
        // The two bulbs in one outline, a slender neck over the small one and a narrow waist between.
        c.move({-5, -40}).curve({-5, -32}, {-14, -29}, {-14, -19}).curve({-14, -11}, {-8, -9}, {-8, -5});
        c.curve({-33, 2}, {-36, 42}, {0, 46}).curve({36, 42}, {33, 2}, {8, -5});
        c.curve({8, -9}, {14, -11}, {14, -19}).curve({14, -29}, {5, -32}, {5, -40}).close();
        lit(c, {-36, -40, 72, 86}, calabash, 2.4);
        for (const double x : {-12.0, 12.0})
            c.move({x * 0.4, 2}).curve({x * 1.6, 18}, {x * 0.6, 42}).stroke(calabash.dark(0.3), 1.1);
        c.move({-23, 10}).curve({-29, 22}, {-20, 35}).stroke(WHITE.alpha(0.5), 3.2);
        c.move({-9, -26}).curve({-11, -21}, {-9, -15}).stroke(WHITE.alpha(0.45), 2.2);
        // The wooden stopper in the neck.
        c.rect({-6, -47, 12, 9}, 3);
        lit(c, {-6, -47, 12, 9}, STOPPER_WOOD, 1.4);
        // A thin cord knotted at the waist, its two ends hanging.
        c.move({-8, -6}).curve({0, -3}, {8, -6}).stroke(RED_CORD, 2.2);
        c.circle({6, -5}, 2.6).fill(RED_CORD.dark(0.15));
        c.move({6, -4}).curve({9, 4}, {7, 12}).stroke(RED_CORD, 1.8);
        c.move({7, -4}).curve({13, 2}, {14, 9}).stroke(RED_CORD, 1.8);
    }
    pill(c, {31, 41}, 6.5);
    pill(c, {41, 31}, 5);
}

/// A shallow porcelain dish seen from a little above, a blue band under its rim; what lies in it is drawn after.
void dish(Canvas& c) {
    c.move({-44, 12}).curve({-40, 36}, {40, 36}, {44, 12}).close();
    lit(c, {-44, 12, 88, 24}, PORCELAIN.dark(0.08), 2);
    c.move({-40, 20}).curve({-30, 30}, {30, 30}, {40, 20}).stroke(GLAZE_BLUE, 2.2);
    c.rect({-16, 32, 32, 7}, 3);
    lit(c, {-16, 32, 32, 7}, PORCELAIN.dark(0.15), 1.6);
    c.ellipse({0, 12}, 44, 12);
    lit(c, {-44, 0, 88, 24}, PORCELAIN, 2);
    c.ellipse({0, 13}, 36, 8).fill(PORCELAIN.dark(0.12));
}

/// What is drawn on a pill's face over its colour, in a circle of the radius round the point.
using Marking = void (*)(Canvas&, Point, double radius);

/// A belt round the pill's middle, as the experience pills are turned on the alchemist's lathe.
void belt(Canvas& c, Point at, double radius) {
    c.ellipse(at, radius * 0.98, radius * 0.3).stroke(PILL_AMBER.dark(0.45).alpha(0.8), radius * 0.12);
    c.arc(at + Point{0, radius * 0.02}, radius * 0.9, 0.4, 2.7).stroke(WHITE.alpha(0.35), radius * 0.06);
}

/// A curl of wind across the pill, for the pills of the wings.
void windCurl(Canvas& c, Point at, double radius) {
    c.move(at + Point{-radius * 0.8, radius * 0.25})
        .curve(at + Point{-radius * 0.2, -radius * 0.35}, at + Point{radius * 0.55, radius * 0.45},
               at + Point{radius * 0.75, -radius * 0.15});
    c.stroke(WHITE.alpha(0.85), radius * 0.16);
}

/// A bubble of light inside a clear pill, for the pill that washes the marrow.
void bubbleInside(Canvas& c, Point at, double radius) {
    c.circle(at + Point{radius * 0.2, radius * 0.2}, radius * 0.38).stroke(WHITE.alpha(0.75), radius * 0.08);
    c.circle(at + Point{-radius * 0.3, radius * 0.35}, radius * 0.14).fill(WHITE.alpha(0.6));
}

/// Cracks of golden light, for the pill that breaks a barrier.
void cracks(Canvas& c, Point at, double radius) {
    const auto p = [&](double x, double y) { return at + Point{x * radius, y * radius}; };
    c.move(p(-0.1, -0.95)).line(p(0.05, -0.4)).line(p(-0.2, 0.05)).line(p(0.15, 0.5)).line(p(0.05, 0.95));
    c.move(p(-0.2, 0.05)).line(p(-0.7, 0.3));
    c.move(p(0.05, -0.4)).line(p(0.6, -0.55));
    c.stroke(CRACK_GOLD, radius * 0.14);
}

/// The disc of light and dark on the face of the pill that joins them.
void lightAndDark(Canvas& c, Point at, double radius) {
    const double half = radius / 2;
    c.arc(at, radius, -PI / 2, PI / 2).close().fill(PILL_IVORY);
    c.circle(at + Point{0, half}, half).fill(PILL_IVORY);
    c.circle(at + Point{0, -half}, half).fill(INK.light(0.15));
    c.circle(at + Point{0, -half}, radius * 0.14).fill(PILL_IVORY);
    c.circle(at + Point{0, half}, radius * 0.14).fill(INK);
    c.circle(at, radius).stroke(INK.dark(0.4), radius * 0.06);
}

/// A small sun of the heart methods' light on the pill of their experience.
void innerStar(Canvas& c, Point at, double radius) {
    c.star(at + Point{radius * 0.1, radius * 0.1}, radius * 0.6, radius * 0.2, 4).fill(WHITE.alpha(0.8));
}

/// A tongue of flame on the pills that quicken what a dungeon gives for a while.
void flame(Canvas& c, Point at, double radius) {
    const auto p = [&](double x, double y) { return at + Point{x * radius, y * radius}; };
    c.move(p(0, -0.75)).curve(p(0.55, -0.2), p(0.5, 0.5), p(0, 0.6)).curve(p(-0.5, 0.5), p(-0.45, 0), p(-0.1, -0.3));
    c.curve(p(-0.05, 0), p(0.1, 0.1), p(0, -0.75)).close().fill(CRACK_GOLD.alpha(0.9));
}

/// One petal of a lotus, from its foot to its tip, swelling to the width across its middle.
void petal(Canvas& c, Point foot, Point tip, double width, Color color) {
    const Point along = tip - foot;
    const double length = std::hypot(along.x, along.y);
    const Point across{-along.y / length * width / 2, along.x / length * width / 2};
    const Point middle = foot + along * 0.45;
    c.move(foot).curve(middle + across, tip).curve(middle - across, foot).close();
    lit(c, around(foot + along * 0.5, length / 2), color, 1.4);
}

/// The petals of a lotus in bloom that stand behind what it bears.
void lotusBehind(Canvas& c) {
    for (const Point tip : {Point{-44, 6}, Point{44, 6}, Point{-26, -16}, Point{26, -16}, Point{0, -24}})
        petal(c, {0, 34}, tip, 24, LOTUS_PINK.light(0.1));
}

/// The petals of the lotus before it.
void lotusBefore(Canvas& c) {
    for (const Point tip : {Point{-36, 14}, Point{36, 14}}) petal(c, {0, 34}, tip, 22, LOTUS_PINK);
    petal(c, {0, 34}, {0, 8}, 26, LOTUS_PINK.light(0.3));
}

/// The dark inside of a deep bowl of blue-and-white porcelain, behind what it holds.
void bowlInside(Canvas& c) {
    c.ellipse({0, 4}, 40, 11);
    lit(c, {-40, -7, 80, 22}, PORCELAIN, 2);
    c.ellipse({0, 5}, 34, 8).fill(GLAZE_BLUE.dark(0.55));
}

/// The bowl's body before what it holds, brimming over its rim: a blue band and a foot ring.
void bowlBody(Canvas& c) {
    c.move({-40, 4}).curve({-40, 30}, {-20, 38}, {0, 38}).curve({20, 38}, {40, 30}, {40, 4});
    c.curve({20, 16}, {-20, 16}, {-40, 4}).close();
    lit(c, {-40, 4, 80, 34}, PORCELAIN, 2);
    c.move({-36, 16}).curve({-18, 30}, {18, 30}, {36, 16}).stroke(GLAZE_BLUE, 3);
    c.rect({-14, 37, 28, 7}, 3);
    lit(c, {-14, 37, 28, 7}, PORCELAIN.dark(0.15), 1.6);
}

/// The alchemist's tripod cauldron, over whose mouth its pills rise: a round belly on three legs, two ears standing on
/// its rim, cast in a metal.
template <Color METAL>
void cauldron(Canvas& c) {
    for (const double x : {-24.0, 0.0, 24.0}) {
        c.move({x - 5, 30}).line({x * 1.25 - 3, 46}).line({x * 1.25 + 3, 46}).line({x + 5, 30}).close();
        lit(c, {x - 6, 30, 12, 16}, METAL.dark(0.25), 1.4);
    }
    for (const double side : {-1.0, 1.0}) {
        c.rect({side * 27 - 5, -4, 10, 14}, 3);
        lit(c, {side * 27 - 5, -4, 10, 14}, METAL, 1.4);
        c.rect({side * 27 - 2, -1, 4, 7}, 1.5).fill(INK.alpha(0.8));
    }
    c.move({-36, 10}).curve({-38, 34}, {-18, 40}, {0, 40}).curve({18, 40}, {38, 34}, {36, 10}).close();
    lit(c, {-38, 10, 76, 30}, METAL, 2);
    c.move({-33, 22}).line({33, 22}).stroke(METAL.dark(0.45), 2);
    c.ellipse({0, 10}, 38, 7);
    lit(c, {-38, 3, 76, 14}, METAL.light(0.2), 1.8);
    c.ellipse({0, 10}, 31, 4.5).fill(INK.light(0.1));
}

/// A little cloud of the sky, on which the pills of the wings rest, in a tint of the sky.
template <Color TINT>
void cloud(Canvas& c) {
    c.circle({-24, 22}, 13).circle({24, 22}, 13).circle({-8, 16}, 16).circle({10, 16}, 15).rect({-36, 18, 72, 17}, 8);
    lit(c, {-37, 0, 74, 35}, TINT, 1.6);
    c.move({-30, 30}).curve({0, 36}, {30, 30}).stroke(WING_SKY.dark(0.1), 1.6);
}

/// What a pill rests on: drawn behind it, and for some before it too. Pills on a cauldron rise above it.
struct Vessel {
    void (*behind)(Canvas&);
    void (*before)(Canvas&) = nullptr;
    double rise = 0;
};

constexpr Vessel DISH{dish};
constexpr Vessel LOTUS{lotusBehind, lotusBefore};
constexpr Vessel BOWL{bowlInside, bowlBody, -6};
/// The mounts' advance pills rest on a cauldron of a richer stuff at each grade: bronze, silver, gold and jade.
constexpr Vessel BRONZE_CAULDRON{cauldron<MOUNT_BRONZE>, nullptr, 12};
constexpr Vessel SILVER_CAULDRON{cauldron<rgb(0xc8d2e0)>, nullptr, 12};
constexpr Vessel GOLDEN_CAULDRON{cauldron<rgb(0xffdc5c)>, nullptr, 12};
constexpr Vessel JADE_CAULDRON{cauldron<rgb(0x3fc48e)>, nullptr, 12};
/// The wings' rest on a cloud of a richer sky: white, azure, the rose of dawn, and gold.
constexpr Vessel WHITE_CLOUD{cloud<rgb(0xf4f8ff)>};
constexpr Vessel AZURE_CLOUD{cloud<rgb(0x5a9cf0)>};
constexpr Vessel DAWN_CLOUD{cloud<rgb(0xf080b4)>};
constexpr Vessel GOLDEN_CLOUD{cloud<rgb(0xf8c440)>};

/// What a kind of pill is made of and what it rests on: its colour, the marking on its face and its vessel.
struct PillLook {
    Color color;
    Marking marking = nullptr;
    Vessel vessel = DISH;
    /// The highest grade of a pill stands in a glory of rays.
    bool glory = false;
};

const Names<PillLook> PILL_LOOKS{
    {"experience", {PILL_AMBER, belt, BOWL}},
    {"mount", {MOUNT_PILL, nullptr, BRONZE_CAULDRON}},
    {"mount-2", {MOUNT_PILL, nullptr, SILVER_CAULDRON}},
    {"mount-3", {MOUNT_PILL, nullptr, GOLDEN_CAULDRON}},
    {"mount-4", {MOUNT_PILL, nullptr, JADE_CAULDRON, true}},
    {"wing", {WING_SKY, windCurl, WHITE_CLOUD}},
    {"wing-2", {WING_SKY, windCurl, AZURE_CLOUD}},
    {"wing-3", {WING_SKY, windCurl, DAWN_CLOUD}},
    {"wing-4", {WING_SKY, windCurl, GOLDEN_CLOUD, true}},
    {"marrow", {MARROW_WATER, bubbleInside}},
    {"barrier", {BARRIER_VIOLET, cracks}},
    {"yinyang", {INK, lightAndDark}},
    {"heart", {HEART_AZURE, innerStar}},
    {"rebirth", {REBIRTH_PEARL, nullptr, LOTUS}},
    {"boost", {BOOST_EMBER, flame}},
};

/// A pill of its kind: its glow, its body, its marking and its shine.
void pillOf(Canvas& c, Point at, double radius, const PillLook& look) {
    pill(c, at, radius, look.color);
    if (look.marking) {
        look.marking(c, at, radius);
        c.circle(at - Point{radius * 0.35, radius * 0.35}, radius * 0.3).fill(WHITE.alpha(0.7));
    }
}

/// Two glints of the power in a pill, above it on either side.
void glints(Canvas& c, Point left, Point right) {
    c.star(left, 7, 1.8, 4).fill(WHITE.alpha(0.9));
    c.star(right, 5, 1.4, 4).fill(PILL.light(0.5));
}

/// Pills of a kind on their vessel, each at its centre with its radius.
void pillsOn(Canvas& c, const PillLook& look, std::initializer_list<std::pair<Point, double>> pills) {
    if (look.glory) {
        c.star({0, -6}, 56, 24, 12)
            .fill(Brush::radial({0, -6}, 56, {CORD_GOLD.light(0.5).alpha(0.8), CORD_GOLD.alpha(0)}));
    }
    look.vessel.behind(c);
    for (const auto& [at, radius] : pills) pillOf(c, at - Point{0, look.vessel.rise}, radius, look);
    if (look.vessel.before) look.vessel.before(c);
}

/// One large pill on its vessel.
void onePill(Canvas& c, const PillLook& look) {
    c.translate({0, -4});
    pillsOn(c, look, {{{0, -4}, 17}});
    glints(c, {-26, -24}, {24, -30});
}

/// A heap of three pills: two below, one resting on them.
void threePills(Canvas& c, const PillLook& look) {
    c.translate({0, -2});
    pillsOn(c, look, {{{-13, 2}, 13}, {{13, 2}, 13}, {{0, -17}, 13}});
    glints(c, {-28, -26}, {26, -34});
}

/// A heap of pills of one kind.
struct Pills {
    void (*draw)(Canvas&, const PillLook&);
    PillLook look;
};

/// "pill" or "pills" of cinnabar, or of a kind after a hyphen: "pill-experience", "pills-mount".
std::optional<Pills> pillsNamed(std::string_view name) {
    const auto hyphen = name.find('-');
    const std::string_view heap = name.substr(0, hyphen);
    if (heap != "pill" && heap != "pills") return std::nullopt;
    PillLook look{CINNABAR};
    if (hyphen != std::string_view::npos) look = named(PILL_LOOKS, name.substr(hyphen + 1), "pill");
    return Pills{heap == "pill" ? onePill : threePills, look};
}

/// A pill of growth: a large jade pill with a young shoot of two leaves rising from its top.
void sproutingPill(Canvas& c, Color body) {
    constexpr Point CENTRE{0, 9};
    constexpr double RADIUS = 29;
    c.glow(CENTRE, RADIUS * 1.3, PILL.light(0.3).alpha(0.5));
    c.move({0, CENTRE.y - RADIUS + 2}).curve({-2, -26}, {1, -34}).stroke(LEAF.dark(0.35), 3.4);
    for (const double side : {-1.0, 1.0}) {
        const Point root{side * 0.5, -30};
        c.move(root).curve({side * 4, -46}, {side * 24, -44}).curve({side * 20, -30}, root).close();
        lit(c, {side > 0 ? 0.0 : -24.0, -46, 24, 16}, LEAF.light(side > 0 ? 0.1 : 0), 1.4);
        c.move(root).curve({side * 10, -38}, {side * 20, -43}).stroke(LEAF.dark(0.4), 1);
    }
    c.circle(CENTRE, RADIUS);
    lit(c, around(CENTRE, RADIUS), body, 2.2);
    c.arc(CENTRE, RADIUS - 7, -2.7, -1.7).stroke(WHITE.alpha(0.6), 4);
    c.circle(CENTRE - Point{11, 11}, 4).fill(WHITE.alpha(0.85));
    glints(c, {-34, -22}, {34, -14});
}

/// The medicine bottle of life: a pear-shaped bottle of a glaze on a foot ring, its slender neck corked with wood and
/// tied with a golden cord, a paper label on its belly marked with a drop of blood, or for the draught that brings
/// one back, of golden glaze, with the spark of a life rekindled.
void vialOf(Canvas& c, Color glaze, bool revives) {
    // The bottle: a flared lip, a slender neck and a pear-shaped belly in one outline.
    c.move({-11, -44}).line({11, -44}).curve({11, -41}, {7, -40}, {6, -38}).line({7, -16});
    c.curve({14, -6}, {32, 6}, {32, 24}).curve({32, 36}, {24, 44}, {15, 45});
    c.line({-15, 45}).curve({-24, 44}, {-32, 36}, {-32, 24}).curve({-32, 6}, {-14, -6}, {-7, -16});
    c.line({-6, -38}).curve({-7, -40}, {-11, -41}, {-11, -44}).close();
    lit(c, {-32, -44, 64, 89}, glaze, 2.4);
    c.rect({-16, 43, 32, 6}, 2);
    lit(c, {-16, 43, 32, 6}, glaze.dark(0.35), 1.4);
    c.move({-24, 14}).curve({-28, 24}, {-22, 36}).stroke(WHITE.alpha(0.5), 3.4);
    c.move({-3, -36}).line({-3, -20}).stroke(WHITE.alpha(0.4), 2);
    // The wooden cork in the lip.
    c.rect({-6, -52, 12, 10}, 2.5);
    lit(c, {-6, -52, 12, 10}, STOPPER_WOOD.light(0.2), 1.4);
    // The golden cord round the neck, its knot and its tassel.
    c.move({-7, -33}).curve({0, -31}, {7, -33}).stroke(CORD_GOLD.dark(0.45), 4.4);
    c.move({-7, -33}).curve({0, -31}, {7, -33}).stroke(CORD_GOLD, 2.6);
    c.circle({7, -32}, 2.8).fill(CORD_GOLD.dark(0.1));
    c.move({8, -31}).curve({13, -26}, {14, -18}).stroke(CORD_GOLD, 2);
    c.move({11, -20}).line({17, -20}).line({18, -10}).line({10, -10}).close();
    lit(c, {10, -20, 8, 10}, CORD_GOLD, 1);
    // The paper label, set on its corner, and the drop of blood on it.
    c.polygon({{0, 6}, {15, 21}, {0, 36}, {-15, 21}});
    lit(c, {-15, 6, 30, 30}, PAPER, 1.4);
    if (revives) {
        c.star({0, 21}, 10, 3, 4).fill(RED_GLAZE);
        return;
    }
    c.move({0, 12}).curve({5, 19}, {6, 22}, {6, 24}).curve({6, 28}, {3, 30}, {0, 30});
    c.curve({-3, 30}, {-6, 28}, {-6, 24}).curve({-6, 22}, {-5, 19}, {0, 12}).close();
    lit(c, {-6, 12, 12, 18}, glaze.light(0.1), 1);
}

}  // namespace

bool drawElixir(Canvas& canvas, std::string_view name, Box box) {
    // The wings' pills of growth and of quality are of the sky, as their advance pills are.
    static const Names<SquarePicture> ELIXIRS{{"gourd", [](Canvas& c) { gourd(c, CALABASH); }},
                                              {"gourd-wing", [](Canvas& c) { gourd(c, WING_SKY.light(0.25)); }},
                                              {"sprout", [](Canvas& c) { sproutingPill(c, SPROUT_JADE); }},
                                              {"sprout-wing", [](Canvas& c) { sproutingPill(c, WING_SKY); }},
                                              {"vial", [](Canvas& c) { vialOf(c, RED_GLAZE, false); }},
                                              {"vial-revive", [](Canvas& c) { vialOf(c, REVIVE_GOLD, true); }}};
    if (drawFitted(ELIXIRS, name, canvas, box)) return true;
    const auto pills = pillsNamed(name);
    if (!pills) return false;
    constexpr double SIDE = 100;
    const Canvas::Scope scope(canvas);
    canvas.translate(box.center()).scale(box.side() / SIDE, box.side() / SIDE);
    pills->draw(canvas, pills->look);
    return true;
}

}  // namespace art
