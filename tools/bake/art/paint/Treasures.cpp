// The money, treasures and keepsakes of the world, drawn where the emoji font has only those of another land: the cash
// coin with its square hole, a purse of coins, a token of command, a disc of spirit jade, a cluster of spirit crystal,
// a jade pendant on its cord, a hairpin, a scented sachet, a paper talisman, a jar of wine, a porcelain vase and an
// earring.
#include "art/draw/Lettering.h"
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color COIN = rgb(0xe3a83e);
constexpr Color CLOTH = rgb(0xa8382c);
constexpr Color CORD = rgb(0xf0c64a);
constexpr Color TOKEN_FACE = rgb(0x7a1c1c);
constexpr Color TASSEL_RED = rgb(0xd23a2e);
constexpr Color CRYSTAL = rgb(0x8fd8f0);
constexpr Color STOPPER_BROWN = rgb(0x6a4424);

/// Adds a square, wound against the shapes around it so that it cuts a hole through them.
void addSquareHole(Canvas& c, double half) {
    c.polygon({{-half, -half}, {-half, half}, {half, half}, {half, -half}});
}

/// Adds a circle wound against the shapes around it, so that it cuts a round hole through them.
void addRoundHole(Canvas& c, double radius) {
    c.move({radius, 0}).arc({}, radius, TURN, 0).close();
}

/// The cash coin: a round coin of bright bronze with a raised rim, a square hole in a raised square, and the four
/// strokes of its legend round the hole.
void coin(Canvas& c) {
    constexpr double RIM = 46, FIELD = 37, HOLE = 11, SQUARE = 17;
    c.circle({}, RIM);
    addSquareHole(c, HOLE);
    lit(c, around({}, RIM), COIN, 2.4);
    c.circle({}, FIELD).stroke(COIN.dark(0.45), 2.6);
    c.circle({}, FIELD - 2).stroke(COIN.light(0.4).alpha(0.7), 1.4);
    c.rect(around({}, SQUARE)).stroke(COIN.dark(0.45), 2.6);
    c.rect(around({}, SQUARE + 2)).stroke(COIN.light(0.4).alpha(0.7), 1.2);
    // The legend, worn too smooth to read: one blocky sign above, below and to each side of the hole.
    for (int i = 0; i < 4; ++i) {
        const Canvas::Scope scope(c);
        c.rotate(i * PI / 2).translate({0, -27});
        c.rect({-7, -5, 14, 3}).rect({-1.5, -5, 3, 11}).rect({-6, 3, 12, 3});
        c.fill(COIN.dark(0.4));
    }
    c.arc({}, RIM - 4, -2.7, -1.5).stroke(WHITE.alpha(0.6), 3);
}

/// A pouch of cloth gathered at its neck by a golden cord, whose knot hangs at its front.
void pouch(Canvas& c, Color cloth) {
    c.move({-14, -18}).curve({-46, -4}, {-48, 42}, {0, 46}).curve({48, 42}, {46, -4}, {14, -18}).close();
    lit(c, {-48, -18, 96, 64}, cloth);
    c.move({-22, 0}).curve({-30, 18}, {-20, 36}).stroke(cloth.dark(0.45), 1.8);
    c.move({6, -10}).curve({2, 10}, {6, 30}).stroke(cloth.dark(0.45), 1.8);
    c.move({-26, -4}).curve({-32, 10}, {-28, 22}).stroke(WHITE.alpha(0.35), 3);
    // The gathered cloth above the cord flares into a ruffle.
    c.move({-14, -18}).line({-26, -40}).curve({-14, -34}, {-6, -44}).curve({2, -36}, {10, -44});
    c.curve({16, -34}, {26, -40}).line({14, -18}).close();
    lit(c, {-26, -44, 52, 26}, cloth.light(0.12), 1.8);
    c.move({-17, -20}).curve({0, -14}, {17, -20}).stroke(CORD.dark(0.5), 6.4);
    c.move({-17, -20}).curve({0, -14}, {17, -20}).stroke(CORD, 4);
    c.move({-2, -17}).curve({-10, -4}, {-14, 6}).stroke(CORD.dark(0.2), 3);
    c.circle({-2, -17}, 4.6);
    lit(c, around({-2, -17}, 4.6), CORD, 1.4);
}

/// A purse of red cloth, a cash coin in front of it.
void purse(Canvas& c) {
    pouch(c, CLOTH);
    const Canvas::Scope scope(c);
    coin(c.translate({20, 24}).scale(0.5, 0.5));
}

/// A blossom of five petals round a golden heart.
void blossom(Canvas& c, Point at, double radius, Color petal) {
    for (int i = 0; i < 5; ++i) {
        const Point centre = at + polar(-PI / 2 + i * TURN / 5, radius * 0.55);
        c.circle(centre, radius * 0.45);
        lit(c, around(centre, radius * 0.45), petal, 1.2);
    }
    c.circle(at, radius * 0.3);
    lit(c, around(at, radius * 0.3), CORD, 1);
}

/// A scented sachet of rose silk with a blossom worked on its front and a red tassel from its cord.
void sachet(Canvas& c) {
    c.scale(1.06, 1.06);
    c.move({-14, -12}).curve({-22, 8}, {-30, 24}).stroke(TASSEL_RED.dark(0.3), 2.4);
    for (const double x : {-34.0, -30.0, -26.0}) c.move({-30, 24}).line({x, 44}).stroke(TASSEL_RED, 2.6);
    pouch(c, rgb(0xc8507a));
    blossom(c, {6, 16}, 15, rgb(0xfbe6ee));
}

/// A pendant of jade: a small disc with a round hole, hung by a red cord from a knot and trailing a red tassel.
void pendantOf(Canvas& c, Color stone) {
    constexpr Point DISC{0, -2};
    constexpr double OUTER = 28, INNER = 8;
    c.move({0, -40}).line({0, DISC.y - OUTER + 4}).stroke(TASSEL_RED.dark(0.2), 3);
    c.move({0, -50}).line({8, -42}).line({0, -34}).line({-8, -42}).close();
    lit(c, {-8, -50, 16, 16}, TASSEL_RED, 1.4);
    c.move({0, DISC.y + OUTER - 2}).line({0, 34}).stroke(TASSEL_RED.dark(0.2), 3);
    c.move({-3, 32}).line({3, 32}).line({8, 50}).line({-8, 50}).close();
    lit(c, {-8, 32, 16, 18}, TASSEL_RED, 1.4);
    c.circle(DISC, OUTER);
    c.move(DISC + Point{INNER, 0}).arc(DISC, INNER, TURN, 0).close();
    c.outlined(Brush::radial(DISC + Point{-9, -10}, OUTER * 1.5, {stone.light(0.55), stone, stone.dark(0.5)}),
               stone.dark(0.7), 1.2);
    c.circle(DISC, OUTER - 8).stroke(stone.dark(0.4), 1.6);
    c.arc(DISC, OUTER - 4, -2.7, -1.6).stroke(WHITE.alpha(0.6), 2.6);
}

void pendant(Canvas& c) {
    pendantOf(c, JADE_STONE);
}

/// A hairpin: a long golden pin laid across, its head a jade blossom from which a string of beads dangles.
void hairpinOf(Canvas& c, Color stone) {
    constexpr Point POINT{-42, 42}, HEAD{22, -22};
    c.move(POINT).line(HEAD).stroke(INK.alpha(0.8), 9);
    c.move(POINT).line(HEAD).stroke(Brush::linear(POINT, HEAD, {BRASS.dark(0.2), BRASS.light(0.5), BRASS}), 6);
    c.move(HEAD + Point{8, 4}).curve(HEAD + Point{20, 12}, HEAD + Point{24, 26}).stroke(CORD.dark(0.3), 1.6);
    for (int i = 0; i < 4; ++i) {
        const Point bead = HEAD + Point{21 + i * 1.2, 13 + i * 7.0};
        c.circle(bead, 3.4);
        lit(c, around(bead, 3.4), i == 3 ? TASSEL_RED : stone.light(0.2), 1);
    }
    blossom(c, HEAD, 24, stone.light(0.15));
}

void hairpin(Canvas& c) {
    hairpinOf(c, JADE_STONE);
}

/// A talisman: an upright strip of yellow paper in a red border, written down its middle with the red signs of a
/// command and sealed with a red stamp at its foot.
void talisman(Canvas& c) {
    constexpr Color PAPER = rgb(0xf2d36b), SCRIPT = rgb(0xc0281e);
    constexpr double HALF = 26, TOP = -48, BOTTOM = 48, LETTER = 34;
    c.move({-HALF, TOP}).line({HALF, TOP}).curve({HALF + 3, 0}, {HALF, BOTTOM}).line({-HALF, BOTTOM});
    c.curve({-HALF - 3, 0}, {-HALF, TOP}).close();
    lit(c, {-HALF, TOP, 2 * HALF, BOTTOM - TOP}, PAPER, 1.6);
    c.rect({-HALF + 5, TOP + 5, 2 * HALF - 10, BOTTOM - TOP - 10}, 1).stroke(SCRIPT, 1.8);
    for (const auto& [sign, y] : {std::pair{"敕", -22.0}, {"令", 10.0}}) {
        addText(c, sign, {0, y}, LETTER);
        c.stroke(SCRIPT, 1.6);
        addText(c, sign, {0, y}, LETTER);
        c.fill(SCRIPT);
    }
    c.rect({-10, 30, 20, 12}, 2);
    lit(c, {-10, 30, 20, 12}, SCRIPT, 1.2);
}

/// A token of command: an upright tablet of a metal with an arched head, a face of a colour bearing the sign 令 in
/// gold, and a red tassel hanging from its foot; the token of the highest grade stands in a glory.
void tokenOf(Canvas& c, Color rim, Color face, bool glory) {
    constexpr double HALF = 29, TOP = -44, BOTTOM = 36, BORDER = 6, LETTER = 44;
    const auto tablet = [&](double inset) {
        const double half = HALF - inset, top = TOP + inset, bottom = BOTTOM - inset;
        c.move({-half, bottom}).line({-half, top + 16}).curve({-half, top + 2}, {-10, top}, {0, top});
        c.curve({10, top}, {half, top + 2}, {half, top + 16}).line({half, bottom}).close();
    };
    if (glory) {
        c.star({0, -4}, 54, 24, 12).fill(Brush::radial({0, -4}, 54, {CORD.light(0.5).alpha(0.8), CORD.alpha(0)}));
    }
    c.move({0, BOTTOM}).line({-7, 52}).line({7, 52}).close();
    lit(c, {-7, BOTTOM, 14, 16}, TASSEL_RED, 1.4);
    c.rect({-5, BOTTOM - 1, 10, 6}, 2);
    lit(c, {-5, BOTTOM - 1, 10, 6}, BRASS, 1.2);
    tablet(0);
    lit(c, {-HALF, TOP, 2 * HALF, BOTTOM - TOP}, rim, 2.2);
    tablet(BORDER);
    c.fill(Brush::vertical({-HALF, TOP, 2 * HALF, BOTTOM - TOP}, {face.light(0.15), face.dark(0.3)}));
    c.circle({0, TOP + 12}, 3.4).fill(INK);
    const Brush gold = Brush::vertical(around({0, 6}, LETTER / 2), {BRASS.light(0.6), BRASS, BRASS.dark(0.2)});
    addText(c, "令", {0, 8}, LETTER);
    c.stroke(INK.alpha(0.6), 4);
    addText(c, "令", {0, 8}, LETTER);
    c.stroke(gold, 1.6);
    addText(c, "令", {0, 8}, LETTER);
    c.fill(gold);
    c.move({-HALF + 3, TOP + 18}).line({-HALF + 3, BOTTOM - 4}).stroke(WHITE.alpha(0.4), 2);
}

void token(Canvas& c) {
    tokenOf(c, BRASS, TOKEN_FACE, false);
}

/// A disc of spirit jade, glowing green through: a wide round hole in its middle, so that it reads as a disc and not as
/// a bead at the size of a price, a carved ring, and a grain of raised dots on either side of it.
void jade(Canvas& c) {
    constexpr double OUTER = 46, INNER = 17, RING = 32;
    c.glow({}, OUTER + 4, JADE_STONE.light(0.4).alpha(0.55));
    c.circle({}, OUTER);
    addRoundHole(c, INNER);
    c.outlined(Brush::radial({-16, -18}, OUTER * 1.6,
                             {JADE_STONE.light(0.6), JADE_STONE.light(0.2), JADE_STONE, JADE_STONE.dark(0.4)}),
               JADE_STONE.dark(0.7), 2.4);
    c.circle({}, RING).stroke(JADE_STONE.dark(0.3), 2.2);
    c.circle({}, RING + 1.8).stroke(JADE_STONE.light(0.6).alpha(0.7), 1.2);
    c.circle({}, INNER + 0.5).stroke(JADE_STONE.dark(0.4), 2);
    constexpr int GRAINS = 14;
    for (int i = 0; i < GRAINS; ++i) {
        const double angle = i * TURN / GRAINS;
        for (const double radius : {24.5, 39.5}) {
            const Point at = polar(angle + (radius > RING ? PI / GRAINS : 0), radius);
            c.circle(at, 2.2).fill(JADE_STONE.dark(0.18));
            c.circle(at - Point{0.6, 0.6}, 1.2).fill(JADE_STONE.light(0.6));
        }
    }
    c.arc({}, OUTER - 5, -2.8, -1.5).stroke(WHITE.alpha(0.7), 3.6);
    c.arc({}, INNER + 4, 0.3, 1.3).stroke(WHITE.alpha(0.35), 2);
}

/// One long crystal: a six-sided prism standing from the rock, cut to a point, its lit face and its dark face.
void prism(Canvas& c, Point foot, double length, double lean, double width) {
    const Canvas::Scope scope(c);
    c.translate(foot).rotate(lean);
    const double half = width / 2, shoulder = -length + width * 0.9;
    c.polygon({{-half, 0}, {-half, shoulder}, {0, -length}, {half, shoulder}, {half, 0}});
    c.outlined(Brush::horizontal({-half, -length, width, length}, {CRYSTAL.light(0.55), CRYSTAL, CRYSTAL.dark(0.4)}),
               CRYSTAL.dark(0.7), 0.9);
    c.polygon({{-half * 0.15, 0}, {-half * 0.15, shoulder}, {0, -length}, {half * 0.35, shoulder}, {half * 0.35, 0}});
    c.fill(WHITE.alpha(0.35));
}

/// A cluster of spirit crystals rising from a dark rock, glowing from within.
void crystal(Canvas& c) {
    c.glow({0, -6}, 46, CRYSTAL.alpha(0.55));
    prism(c, {-20, 30}, 48, -0.55, 16);
    prism(c, {20, 30}, 52, 0.5, 17);
    prism(c, {-6, 32}, 62, -0.14, 20);
    prism(c, {10, 32}, 74, 0.12, 22);
    c.move({-40, 32}).curve({-36, 22}, {-18, 20}).curve({0, 24}, {20, 18}).curve({36, 20}, {42, 34});
    c.curve({20, 44}, {-20, 44}).close();
    lit(c, {-42, 18, 84, 26}, rgb(0x5a5266), 1.8);
    c.star({-26, -30}, 8, 1.6, 4).fill(WHITE.alpha(0.9));
}

/// Adds the outline of a round-bellied jar: a short neck, broad shoulders and a belly narrowing to its foot.
void addJar(Canvas& c) {
    c.move({-13, -38}).line({13, -38}).curve({14, -28}, {40, -28}, {42, -8}).curve({44, 20}, {30, 40}, {22, 46});
    c.line({-22, 46}).curve({-30, 40}, {-44, 20}, {-42, -8}).curve({-40, -28}, {-14, -28}, {-13, -38}).close();
}

/// A jar of wine in earthenware of a clay, its mouth bound under red cloth; on its belly a red diamond marked 酒, or
/// for the osmanthus wine sprigs of the golden blossom.
void wineJarOf(Canvas& c, Color clay, bool osmanthus) {
    c.translate({0, 2});
    addJar(c);
    lit(c, {-44, -38, 88, 84}, clay, 2.2);
    c.move({-30, -4}).curve({-34, 14}, {-26, 30}).stroke(WHITE.alpha(0.3), 3);
    c.move({-20, -36}).curve({-22, -50}, {22, -50}, {20, -36}).close();
    lit(c, {-22, -50, 44, 16}, TASSEL_RED, 1.6);
    c.move({-18, -37}).line({18, -37}).stroke(CORD.dark(0.3), 3);
    if (osmanthus) {
        constexpr Color LEAF = rgb(0x3f8a4a), BLOSSOM = rgb(0xf6b62a);
        c.move({-22, 30}).curve({-4, 18}, {8, 4}, {24, -8}).stroke(STOPPER_BROWN, 2.4);
        for (const Point leaf : {Point{-8, 18}, Point{14, 0}}) {
            c.ellipse(leaf + Point{4, 6}, 8, 4).fill(LEAF);
        }
        for (const Point at : {Point{-16, 20}, Point{-2, 12}, Point{6, 2}, Point{18, -4}, Point{0, 22}, Point{20, 6}})
            blossom(c, at, 7, BLOSSOM);
        return;
    }
    c.move({0, -8}).line({18, 10}).line({0, 28}).line({-18, 10}).close();
    lit(c, {-18, -8, 36, 36}, TASSEL_RED, 1.4);
    addText(c, "酒", {0, 10}, 22);
    c.fill(INK);
}

/// A lidded jar of blue-and-white porcelain, painted with a band at its shoulder and scrolling flowers on its belly.
void vase(Canvas& c) {
    constexpr Color PORCELAIN = rgb(0xf2f4f8), COBALT = rgb(0x2f5aa8);
    c.translate({0, 4}).scale(0.92, 0.92);
    addJar(c);
    lit(c, {-44, -38, 88, 84}, PORCELAIN, 2.2);
    c.move({-36, -18}).curve({0, -26}, {0, -26}, {36, -18}).stroke(COBALT, 5);
    c.move({-30, 36}).curve({0, 42}, {0, 42}, {30, 36}).stroke(COBALT, 4);
    for (const double side : {-1.0, 1.0}) {
        c.move({side * 6, 6}).curve({side * 18, -8}, {side * 34, 2}, {side * 26, 16});
        c.curve({side * 20, 24}, {side * 12, 18}, {side * 16, 12}).stroke(COBALT, 2.6);
    }
    blossom(c, {0, 10}, 11, COBALT.light(0.25));
    c.move({-18, -38}).curve({-18, -50}, {18, -50}, {18, -38}).close();
    lit(c, {-18, -50, 36, 12}, PORCELAIN, 1.6);
    c.circle({0, -50}, 4.6);
    lit(c, around({0, -50}, 4.6), COBALT, 1.2);
    c.move({-32, -8}).curve({-36, 10}, {-30, 26}).stroke(WHITE.alpha(0.6), 3);
}

/// An earring: a golden hook and ring from which a drop of jade hangs.
void earringOf(Canvas& c, Color stone) {
    c.arc({0, -30}, 12, -PI * 0.9, PI * 0.55).stroke(INK.alpha(0.8), 6.4);
    c.arc({0, -30}, 12, -PI * 0.9, PI * 0.55)
        .stroke(Brush::linear({-12, -42}, {12, -18}, {BRASS.light(0.5), BRASS}), 4);
    c.move({0, -18}).line({0, -6}).stroke(BRASS.dark(0.2), 3);
    c.circle({0, -4}, 5);
    lit(c, around({0, -4}, 5), BRASS, 1.2);
    c.move({0, 0}).curve({-20, 18}, {-18, 44}, {0, 48}).curve({18, 44}, {20, 18}, {0, 0}).close();
    c.outlined(Brush::radial({-6, 18}, 34, {stone.light(0.55), stone, stone.dark(0.45)}), stone.dark(0.7), 1.2);
    c.move({-7, 16}).curve({-9, 28}, {-5, 38}).stroke(WHITE.alpha(0.6), 2.4);
}

void earring(Canvas& c) {
    earringOf(c, JADE_STONE);
}

/// A point of the quadratic curve from `from` to `to` bent towards `control`, at a share of the way along it.
Point alongCurve(Point from, Point control, Point to, double share) {
    const double rest = 1 - share;
    return from * (rest * rest) + control * (2 * rest * share) + to * (share * share);
}

/// A necklace: a golden chain strung with pearls (or beads of another colour), hung in a deep curve, and a gem on a
/// golden mount at its foot.
void necklaceOf(Canvas& c, Color gem, Color gold = BRASS, Color pearl = rgb(0xf6eedc)) {
    constexpr Point LEFT{-36, -44}, RIGHT{36, -44}, FOOT{0, 16}, GEM{0, 32};
    constexpr Point LEFT_BEND{-44, 14}, RIGHT_BEND{44, 14};
    constexpr int pearlS = 5;
    const auto chain = [&] { c.move(LEFT).curve(LEFT_BEND, FOOT).curve(RIGHT_BEND, RIGHT); };
    chain();
    c.stroke(INK.alpha(0.8), 7);
    chain();
    c.stroke(Brush::linear(LEFT, FOOT, {gold.light(0.5), gold, gold.dark(0.2)}), 4);
    for (int i = 1; i <= pearlS; ++i) {
        const double share = static_cast<double>(i) / (pearlS + 1);
        for (const Point bead :
             {alongCurve(LEFT, LEFT_BEND, FOOT, share), alongCurve(RIGHT, RIGHT_BEND, FOOT, share)}) {
            c.circle(bead, 4.6);
            lit(c, around(bead, 4.6), pearl, 1);
        }
    }
    c.circle(FOOT, 6);
    lit(c, around(FOOT, 6), gold, 1.2);
    c.move(GEM + Point{0, -15}).line(GEM + Point{13, 0}).line(GEM + Point{0, 17}).line(GEM + Point{-13, 0}).close();
    c.outlined(Brush::radial(GEM + Point{-5, -6}, 24, {gem.light(0.55), gem, gem.dark(0.5)}), gem.dark(0.7), 1.4);
    c.move(GEM + Point{-6, -3}).line(GEM + Point{0, -10}).stroke(WHITE.alpha(0.7), 2.2);
}

/// The necklace with its red gem.
void necklace(Canvas& c) {
    necklaceOf(c, TASSEL_RED);
}

/// 天罡: the necklace whose gem is the pale blue of the Dipper's stars.
void dipperNecklace(Canvas& c) {
    necklaceOf(c, rgb(0x46b4f0));
}

/// The necklace whose drop is of green jade.
void jadeNecklace(Canvas& c) {
    necklaceOf(c, rgb(0x3cc48a));
}

}  // namespace

bool drawTreasure(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> TREASURES{
        {"coin", coin},
        {"purse", purse},
        {"token", token},
        // The grades of a token, each of a richer metal and face: silver on blue, bright gold on violet, and gold on
        // jade in a glory.
        {"token-2", [](Canvas& c) { tokenOf(c, rgb(0xd0d8e4), rgb(0x2a4ab8), false); }},
        {"token-3", [](Canvas& c) { tokenOf(c, rgb(0xf6d060), rgb(0x8a3cc8), false); }},
        {"token-4", [](Canvas& c) { tokenOf(c, rgb(0xf6d060), rgb(0x1f8a5e), true); }},
        {"jade", jade},
        {"crystal", crystal},
        {"pendant", pendant},
        {"hairpin", hairpin},
        {"sachet", sachet},
        {"talisman", talisman},
        {"winejar", [](Canvas& c) { wineJarOf(c, rgb(0x8a5a34), false); }},
        // 桂花酿: the osmanthus wine, in a celadon jar painted with the golden blossom.
        {"winejar-osmanthus", [](Canvas& c) { wineJarOf(c, rgb(0x9cc4a8), true); }},
        {"vase", vase},
        {"earring", earring},
        {"necklace", necklace},
        {"necklace-dipper", dipperNecklace},
        {"necklace-jade", jadeNecklace},
        // 流金: the keepsakes whose stone is flowing gold.
        {"pendant-gold", [](Canvas& c) { pendantOf(c, FLOWING_GOLD); }},
        {"hairpin-gold", [](Canvas& c) { hairpinOf(c, FLOWING_GOLD); }},
        {"earring-gold", [](Canvas& c) { earringOf(c, FLOWING_GOLD); }},
        {"necklace-violet", [](Canvas& c) { necklaceOf(c, rgb(0x9a5ae8)); }},
        {"necklace-lotus", [](Canvas& c) { necklaceOf(c, rgb(0xe8608e)); }},
        {"necklace-sun", [](Canvas& c) { necklaceOf(c, rgb(0xf2b626)); }},
        // The ranks of the companions' rebirth chains.
        {"necklace-mortal", [](Canvas& c) { necklaceOf(c, MORTAL_RANK.jewel, MORTAL_RANK.metal, MORTAL_RANK.cloth); }},
        {"necklace-spirit", [](Canvas& c) { necklaceOf(c, SPIRIT_RANK.jewel, SPIRIT_RANK.metal, SPIRIT_RANK.cloth); }},
        {"necklace-mystic", [](Canvas& c) { necklaceOf(c, MYSTIC_RANK.jewel, MYSTIC_RANK.metal, MYSTIC_RANK.cloth); }},
        {"necklace-immortal",
         [](Canvas& c) { necklaceOf(c, IMMORTAL_RANK.jewel, IMMORTAL_RANK.metal, IMMORTAL_RANK.cloth); }},
    };
    return drawFitted(TREASURES, name, canvas, box);
}

}  // namespace art
