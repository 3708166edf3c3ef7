// The trinkets of the world, drawn where the emoji font has only a wedding ring, a soldier's medal, a love letter, a
// marching band's snare drum, a sparkle, a fortune teller's crystal ball, a book, a lantern or the red envelope of the
// festival's points: a golden ring set with a cabochon of red jade, a medal of honour on its red ribbon, the casket's
// lottery card, the thunder drum of red lacquer, a heap of star dust (or of the dust of dreams), a bead of soul jade,
// the sign of fortune pasted up at the new year, the card that a money is paid out on, the pearls of the experiences,
// the lantern festival's sweet dumplings, the swords and shield of merit won in battle, the round token of a guild
// member's contribution, the herald's horn of a good name, the cloud of spirit energy and the great red flower of silk
// pinned on one honoured.
#include <cmath>
#include <tuple>
#include <utility>

#include "art/draw/Lettering.h"
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color RUBY = rgb(0xd8344a);
constexpr Color RIBBON = rgb(0xc8302c);
constexpr Color MEDAL_GOLD = rgb(0xe8b444);
constexpr Color CARD_RED = rgb(0xa82a2a);
constexpr Color LACQUER = rgb(0xb8322a);
constexpr Color DRUMHEAD = rgb(0xe8d2a0);
constexpr Color LIGHTNING = rgb(0xfff07a);
constexpr Color STARDUST = rgb(0xb8d8ff);
constexpr Color SOUL_JADE = rgb(0x7a4cc8);
constexpr Color SOUL_FLAME = rgb(0x9ff0ff);
constexpr Color FORTUNE_RED = rgb(0xd02a1e);
constexpr Color FORTUNE_GOLD = rgb(0xf8c84a);
constexpr Color CARD_IVORY = rgb(0xf4e6c0);
constexpr Color CHARM_PINK = rgb(0xf06aa0);
constexpr Color SKILL_JADE = rgb(0x3cc48a);
constexpr Color XINFA_AZURE = rgb(0x4a8ef0);
constexpr Color EXPERIENCE_GOLD = rgb(0xf0b030);
constexpr Color PORCELAIN_BLUE = rgb(0x2f5fb0);
constexpr Color GUILD_NAVY = rgb(0x27467a);
constexpr Color CORD_RED = rgb(0xd03a2e);
constexpr Color HORN_IVORY = rgb(0xf0dcb0);
constexpr Color SPIRIT_MINT = rgb(0x8ff0d8);
constexpr Color SILK_RED = rgb(0xe0283a);

/// A ring of gold seen from a little above, its bezel set with a round cabochon of a gem.
void ringOf(Canvas& c, Color gem, Color gold = BRASS) {
    c.scale(1.2, 1.2).translate({0, -1});
    const Box band = around({0, 16}, 34);
    c.ellipse({0, 16}, 32, 22).stroke(INK.alpha(0.75), 13);
    c.ellipse({0, 16}, 32, 22).stroke(metal(band, gold), 9);
    c.ellipse({0, 16}, 32, 22).stroke(gold.dark(0.45), 1.2);
    c.arc({0, 16}, 30, 2.3, 2.9).stroke(WHITE.alpha(0.6), 2.4);
    // The bezel and its four claws, the stone in them.
    c.circle({0, -12}, 22);
    lit(c, around({0, -12}, 22), gold, 2);
    for (int i = 0; i < 4; ++i) {
        const double angle = PI / 4 + i * PI / 2;
        c.circle({17 * std::cos(angle), -12 + 17 * std::sin(angle)}, 4).fill(gold.light(0.35));
    }
    c.circle({0, -12}, 15)
        .outlined(Brush::radial({-5, -18}, 22, {gem.light(0.6), gem, gem.dark(0.55)}), gem.dark(0.7), 1.2);
    c.circle({-5, -18}, 4).fill(WHITE.alpha(0.85));
}

/// The ring of red jade.
void ring(Canvas& c) {
    ringOf(c, RUBY);
}

/// 星辰: the ring set with a star sapphire, deep blue as the night sky.
void starRing(Canvas& c) {
    ringOf(c, rgb(0x3a62e0));
}

/// The ring set with green jade.
void jadeRing(Canvas& c) {
    ringOf(c, SKILL_JADE);
}

/// A medal of honour: a golden disc lettered 勋 hanging from a red ribbon folded into a V.
void medal(Canvas& c) {
    for (const double side : {-1.0, 1.0}) {
        c.polygon({{side * 30, -48}, {side * 12, -48}, {side * -2, -4}, {side * 14, -4}});
        lit(c, {side > 0 ? -2.0 : -30.0, -48, 32, 44}, RIBBON.light(side > 0 ? 0 : 0.12), 1.6);
        c.move({side * 21, -48}).line({side * 6, -4}).stroke(MEDAL_GOLD.alpha(0.9), 2.4);
    }
    drawDisc(c, around({0, 16}, 34), MEDAL_GOLD, BRASS);
    c.circle({0, 16}, 24).stroke(MEDAL_GOLD.dark(0.4), 1.6);
    drawLettering(c, "勋", {0, 17}, 32, MEDAL_GOLD.light(0.2), MEDAL_GOLD.dark(0.6));
}

/// The casket's lottery card: a card of red paper in a golden frame, a small golden casket on its face.
void lotteryCard(Canvas& c) {
    c.rotate(-0.12);
    c.rect({-30, -44, 60, 88}, 7);
    lit(c, {-30, -44, 60, 88}, CARD_RED, 2.2);
    c.rect({-23, -37, 46, 74}, 4).stroke(MEDAL_GOLD, 2.4);
    for (const Point corner : {Point{-23, -37}, {23, -37}, {-23, 37}, {23, 37}})
        c.star(corner, 6, 2, 4).fill(MEDAL_GOLD.light(0.3));
    // The casket: a chest with a domed lid and a clasp, glowing as if about to open.
    c.glow({0, 0}, 26, MEDAL_GOLD.light(0.4).alpha(0.5));
    c.rect({-16, -2, 32, 20}, 2);
    lit(c, {-16, -2, 32, 20}, MEDAL_GOLD, 1.4);
    c.move({-17, -2}).curve({-17, -16}, {17, -16}, {17, -2}).close();
    lit(c, {-17, -14, 34, 12}, MEDAL_GOLD.light(0.15), 1.4);
    c.rect({-3, -5, 6, 9}, 1.5).fill(CARD_RED.dark(0.3));
    c.move({-16, 8}).line({16, 8}).stroke(MEDAL_GOLD.dark(0.45), 1.4);
    c.move({-24, -30}).line({-24, 24}).stroke(WHITE.alpha(0.3), 2);
}

/// The thunder drum: a barrel of red lacquer with rows of golden studs under a head of hide, a bolt of lightning
/// springing from it on either side.
void thunderDrum(Canvas& c) {
    constexpr double HALF = 36, TOP = -10, BOTTOM = 30, TILT = 11;
    for (const double side : {-1.0, 1.0}) {
        c.polygon({{side * 30, -48},
                   {side * 44, -48},
                   {side * 36, -32},
                   {side * 46, -32},
                   {side * 28, -10},
                   {side * 33, -27},
                   {side * 24, -27}});
        c.outlined(LIGHTNING, LIGHTNING.dark(0.5), 1.4);
    }
    c.move({-HALF, TOP}).curve({-HALF - 7, TOP + 14}, {-HALF - 7, BOTTOM - 14}, {-HALF, BOTTOM});
    c.curve({-HALF * 0.5, BOTTOM + TILT}, {HALF * 0.5, BOTTOM + TILT}, {HALF, BOTTOM});
    c.curve({HALF + 7, BOTTOM - 14}, {HALF + 7, TOP + 14}, {HALF, TOP}).close();
    lit(c, {-HALF - 7, TOP, 2 * HALF + 14, BOTTOM - TOP + TILT}, LACQUER, 2.2);
    c.move({-HALF + 5, TOP + 8}).curve({-HALF + 1, TOP + 18}, {-HALF + 3, BOTTOM - 6}).stroke(WHITE.alpha(0.4), 3);
    for (const double row : {TOP + 5.0, BOTTOM + 1.0}) {
        for (int i = -4; i <= 4; ++i) {
            const double x = i * HALF / 4.6;
            const double sag = TILT * 0.75 * (1 - (x / HALF) * (x / HALF));
            c.circle({x, row + sag}, 2.3).fill(BRASS.light(0.3));
        }
    }
    c.ellipse({0, TOP}, HALF, TILT);
    lit(c, {-HALF, TOP - TILT, 2 * HALF, 2 * TILT}, DRUMHEAD, 1.8);
    c.ellipse({0, TOP}, HALF * 0.55, TILT * 0.5).stroke(LACQUER.alpha(0.55), 2.4);
}

/// A heap of dust of a colour, its fine grains glittering, on a small saucer: star dust under stars, or the dust of
/// dreams under a crescent moon.
void dustOf(Canvas& c, Color dust, bool dreams) {
    c.ellipse({0, 34}, 48, 11);
    lit(c, {-48, 23, 96, 22}, dust.dark(0.55), 1.6);
    c.move({-40, 32}).curve({-24, 26}, {-14, -8}, {0, -10}).curve({14, -8}, {24, 26}, {40, 32}).close();
    c.outlined(Brush::radial({-6, 2}, 46, {WHITE, dust, dust.dark(0.4)}), dust.dark(0.6), 1.4);
    constexpr Point GRAINS[] = {{-20, 24}, {-8, 12}, {6, 20}, {16, 28}, {-2, 0}, {12, 8}, {-14, 28}, {24, 22}};
    for (const Point grain : GRAINS) c.circle(grain, 1.6).fill(WHITE.alpha(0.9));
    if (dreams) {
        constexpr Point MOON{-16, -30};
        constexpr double RADIUS = 16;
        // The moon's disc with the bite of its shadow taken out: everything but the shadow's circle is clipped in.
        const Point shadow = MOON + Point{RADIUS * 0.5, -RADIUS * 0.35};
        const double bite = RADIUS * 0.85;
        {
            const Canvas::Scope scope(c);
            c.rect({-50, -50, 100, 100}).move(shadow + Point{bite, 0}).arc(shadow, bite, TURN, 0).close().clip();
            c.circle(MOON, RADIUS);
            c.outlined(Brush::radial(MOON, RADIUS * 1.4, {WHITE, rgb(0xfff0b0)}), rgb(0xc8a040), 1.2);
        }
        c.star({24, -28}, 7, 1.8, 4).fill(WHITE.alpha(0.9));
        return;
    }
    c.star({-22, -22}, 11, 2.4, 4).fill(WHITE.alpha(0.95));
    c.star({20, -34}, 8, 2, 4).fill(dust.light(0.5));
    c.star({30, -8}, 6, 1.6, 4).fill(WHITE.alpha(0.8));
}

void starDust(Canvas& c) {
    dustOf(c, STARDUST, false);
}

/// A bead of soul jade, violet and polished, lettered 魂 large in the white light of a soul: the sign fills the bead
/// and stands out from it by a broad dark rim, so that it reads at the size of a price's mark.
void soulJade(Canvas& c) {
    c.circle({0, 0}, 47)
        .outlined(Brush::radial({-14, -16}, 64, {SOUL_JADE.light(0.5), SOUL_JADE, SOUL_JADE.dark(0.55)}),
                  SOUL_JADE.dark(0.8), 2.4);
    c.arc({0, 0}, 40, -2.7, -1.5).stroke(WHITE.alpha(0.5), 4);
    drawLettering(c, "魂", {0, 2}, 70, SOUL_FLAME.light(0.75), SOUL_JADE.dark(0.85));
}

/// The sign of fortune of the new year: a square of red paper hung on its corner, flecked with gold inside a golden
/// border, and 福 written large upon it in gold.
void fortune(Canvas& c) {
    c.polygon({{0, -49}, {49, 0}, {0, 49}, {-49, 0}});
    lit(c, around({}, 49), FORTUNE_RED, 2.4);
    c.polygon({{0, -41}, {41, 0}, {0, 41}, {-41, 0}}).stroke(FORTUNE_GOLD, 2.2);
    constexpr Point FLECKS[] = {{-22, -8}, {20, -16}, {-10, 26}, {26, 12}, {4, -30}, {-30, 4}};
    for (const Point fleck : FLECKS) c.circle(fleck, 1.4).fill(FORTUNE_GOLD.alpha(0.8));
    drawLettering(c, "福", {0, 2}, 50, FORTUNE_GOLD.light(0.25), FORTUNE_RED.dark(0.65));
}

/// The card that a money is paid out on: an upright card of ivory paper in a golden frame with a star at each corner
/// and a soft light in its middle, where the money's own mark is drawn upon it.
void drawCard(Canvas& c, Color face, Color frame) {
    c.rect({-34, -47, 68, 94}, 8);
    lit(c, {-34, -47, 68, 94}, face, 2.2);
    c.rect({-27, -40, 54, 80}, 5).stroke(frame, 2.8);
    for (const Point corner : {Point{-27, -40}, {27, -40}, {-27, 40}, {27, 40}})
        c.star(corner, 7, 2.4, 4).fill(frame.light(0.2));
    c.glow({0, -2}, 30, WHITE.alpha(0.7));
    c.move({-28, -30}).line({-28, 30}).stroke(WHITE.alpha(0.45), 2);
}

void moneyCard(Canvas& c) {
    drawCard(c, CARD_IVORY, MEDAL_GOLD);
}

/// The card of bound money: a card of cool silver in a silver frame, tied round with a red cord knotted at its foot, so
/// that it reads as bound, not as the ivory and gold card of free money.
void boundMoneyCard(Canvas& c) {
    constexpr Color SILVER_FACE = rgb(0xdfe7ee), SILVER_FRAME = rgb(0x8a9cb0);
    drawCard(c, SILVER_FACE, SILVER_FRAME);
    constexpr double CORD_Y = 24;
    c.move({-36, CORD_Y}).line({36, CORD_Y}).stroke(CORD_RED.dark(0.35), 6);
    c.move({-36, CORD_Y}).line({36, CORD_Y}).stroke(CORD_RED, 3.6);
    for (const double side : {-1.0, 1.0}) {
        c.move({0, CORD_Y}).curve({side * 16, CORD_Y - 12}, {side * 18, CORD_Y + 8}, {0, CORD_Y});
        c.outlined(CORD_RED, CORD_RED.dark(0.45), 1.4);
        c.move({side * 2, CORD_Y + 2}).curve({side * 6, CORD_Y + 14}, {side * 10, CORD_Y + 20});
        c.stroke(CORD_RED.dark(0.2), 3);
    }
    c.circle({0, CORD_Y}, 4.5).outlined(CORD_RED.light(0.2), CORD_RED.dark(0.5), 1.2);
}

/// A pearl of experience: a glowing ball of its colour in a wisp of light that curls round it, lit from the upper
/// left.
void experiencePearl(Canvas& c, Color color) {
    c.glow({0, 4}, 48, color.alpha(0.45));
    c.move({-44, 22}).curve({-48, -24}, {-4, -46}, {36, -36}).stroke(color.light(0.7).alpha(0.9), 5);
    c.circle({2, 5}, 41)
        .outlined(Brush::radial({-12, -10}, 56, {color.light(0.75), color, color.dark(0.55)}), color.dark(0.7), 2);
    c.arc({2, 5}, 33, -2.7, -1.7).stroke(WHITE.alpha(0.7), 4);
}

/// The experience of the player: a golden pearl with the sparkles of experience in it, a large one and two small.
void experience(Canvas& c) {
    experiencePearl(c, EXPERIENCE_GOLD);
    for (const auto& [at, size] : {std::pair{Point{6, 8}, 24.0}, {Point{-16, -10}, 12.0}, {Point{-14, 22}, 9.0}}) {
        c.star(at, size, size * 0.26, 4)
            .outlined(Brush::radial(at, size, {WHITE, rgb(0xfff0a0)}), EXPERIENCE_GOLD.dark(0.55), 1.4);
    }
}

/// The experience of the companions: a rose pearl with a blossom of five white petals in it.
void charmExperience(Canvas& c) {
    experiencePearl(c, CHARM_PINK);
    for (int i = 0; i < 5; ++i) {
        const Point petal = Point{0, 6} + polar(-PI / 2 + i * TURN / 5, 11);
        c.circle(petal, 9).outlined(WHITE.alpha(0.95), CHARM_PINK.dark(0.5), 1.4);
    }
    c.circle({0, 6}, 5.5).outlined(FORTUNE_GOLD, FORTUNE_GOLD.dark(0.5), 1.2);
}

/// The experience of their talent skills: a jade pearl with a golden bolt of power striking through it.
void skillExperience(Canvas& c) {
    experiencePearl(c, SKILL_JADE);
    c.polygon({{6, -24}, {-14, 8}, {-2, 8}, {-8, 32}, {14, -2}, {2, -2}});
    c.outlined(Brush::vertical({-14, -24, 28, 56}, {WHITE, FORTUNE_GOLD.light(0.3)}), SKILL_JADE.dark(0.65), 1.6);
}

/// The experience of the heart methods: an azure pearl with a rolled scroll of ivory paper across it.
void xinfaExperience(Canvas& c) {
    experiencePearl(c, XINFA_AZURE);
    c.rect({-19, -6, 38, 24}, 2);
    lit(c, {-19, -6, 38, 24}, CARD_IVORY, 1.6);
    for (const double y : {1.0, 6.0, 11.0}) c.move({-12, y}).line({12, y}).stroke(INK.alpha(0.55), 1.6);
    for (const double side : {-1.0, 1.0}) {
        c.rect({side * 23 - 4, -10, 8, 32}, 3);
        lit(c, {side * 23 - 4, -10, 8, 32}, LACQUER, 1.4);
    }
}

/// The points of the lantern festival: a bowl of blue-and-white porcelain heaped with the festival's round white
/// dumplings.
void sweetDumplings(Canvas& c) {
    c.translate({0, -8}).scale(1.08, 1.08);
    constexpr Point DUMPLINGS[] = {{-17, 2}, {17, 2}, {0, -2}, {-8, -18}, {9, -17}};
    for (const Point dumpling : DUMPLINGS) {
        c.circle(dumpling, 14);
        c.outlined(Brush::radial(dumpling + Point{-5, -5}, 18, {WHITE, rgb(0xf2ece0), rgb(0xc9bfae)}), rgb(0x8a8070),
                   1.4);
    }
    c.move({-46, 8}).curve({-42, 44}, {42, 44}, {46, 8}).close();
    lit(c, {-46, 8, 92, 36}, rgb(0xf4f2ea), 2.2);
    c.move({-40, 20}).curve({-20, 30}, {20, 30}, {40, 20}).stroke(PORCELAIN_BLUE, 3.4);
    for (const double x : {-22.0, 0.0, 22.0}) c.circle({x, 31}, 3.2).fill(PORCELAIN_BLUE);
    c.ellipse({0, 8}, 46, 6).stroke(PORCELAIN_BLUE.dark(0.3), 2.4);
    c.rect({-14, 42, 28, 6}, 2).fill(PORCELAIN_BLUE.dark(0.2));
}

/// Merit won in battle: two swords crossed behind a round shield of red lacquer with a golden rim and a golden star.
void warMerit(Canvas& c) {
    c.scale(1.2, 1.2);
    for (const double side : {-1.0, 1.0}) {
        const Canvas::Scope scope(c);
        c.rotate(side * PI / 4);
        c.polygon({{-4, -48}, {0, -54}, {4, -48}, {4, 22}, {-4, 22}});
        c.outlined(Brush::horizontal({-4, -54, 8, 76}, {WHITE, rgb(0xc8d0d8), rgb(0x7a8490)}), INK.alpha(0.8), 1.2);
        c.rect({-12, 22, 24, 5}, 2);
        lit(c, {-12, 22, 24, 5}, BRASS, 1.2);
        c.rect({-3, 27, 6, 14}, 2).fill(LACQUER.dark(0.3));
        c.circle({0, 44}, 4);
        lit(c, around({0, 44}, 4), BRASS, 1);
    }
    drawDisc(c, around({0, 2}, 27), LACQUER, BRASS);
    c.star({0, 3}, 14, 6, 5).outlined(MEDAL_GOLD.light(0.3), MEDAL_GOLD.dark(0.5), 1.2);
}

/// What a member has given his guild: a round token of dark blue lacquer in a golden rim, lettered 贡 in gold, hung
/// from a red cord knotted above it, a red tassel below. Round, where the token of command is a tall tablet.
void guildToken(Canvas& c) {
    c.move({0, 44}).line({-7, 56}).line({7, 56}).close();
    lit(c, {-7, 44, 14, 12}, CORD_RED, 1.4);
    c.move({-9, -52}).curve({-13, -42}, {0, -44}, {0, -44}).curve({0, -44}, {13, -42}, {9, -52});
    c.stroke(CORD_RED.dark(0.45), 5.4);
    c.move({-9, -52}).curve({-13, -42}, {0, -44}, {0, -44}).curve({0, -44}, {13, -42}, {9, -52});
    c.stroke(CORD_RED, 3.2);
    drawDisc(c, around({0, 2}, 45), GUILD_NAVY, BRASS);
    c.circle({0, 2}, 35).stroke(BRASS.light(0.2), 2);
    c.circle({0, -50}, 5);
    lit(c, around({0, -50}, 5), CORD_RED, 1.4);
    drawLettering(c, "贡", {0, 3}, 52, FORTUNE_GOLD, INK);
}

/// A good name, told far and wide: a herald's horn of ivory bound in gold, curving up from its mouthpiece to a wide
/// golden bell, a red tassel hanging from it, and the rings of its call going out.
void heraldsHorn(Canvas& c) {
    c.translate({-6, 8});
    c.move({-46, 30}).curve({-14, 30}, {4, 14}, {10, -30});
    c.line({46, -4}).curve({24, 6}, {-10, 40}, {-46, 40}).close();
    c.outlined(Brush::vertical({-46, -30, 92, 70}, {HORN_IVORY.light(0.4), HORN_IVORY, HORN_IVORY.dark(0.35)}),
               HORN_IVORY.dark(0.65), 2.2);
    c.move({-34, 38}).line({-30, 50}).stroke(CORD_RED.dark(0.3), 3);
    c.move({-30, 50}).line({-36, 62}).line({-24, 62}).close();
    lit(c, {-36, 50, 12, 12}, CORD_RED, 1.2);
    for (const auto& [from, to] : {std::pair{Point{-32, 29}, Point{-32, 41}}, {Point{-2, 21}, Point{-10, 36}}}) {
        c.move(from).line(to).stroke(INK.alpha(0.7), 8);
        c.move(from).line(to).stroke(metal({-36, 18, 36, 24}, BRASS), 5.6);
    }
    {
        // The bell's golden mouth, turned along the rim of the horn.
        const Canvas::Scope scope(c);
        c.translate({28, -17}).rotate(0.62);
        c.ellipse({}, 23, 8).outlined(metal({-23, -8, 46, 16}, BRASS), INK.alpha(0.8), 1.8);
        c.ellipse({}, 16, 4.4).fill(HORN_IVORY.dark(0.7));
    }
    c.rect({-52, 29, 8, 12}, 2);
    lit(c, {-52, 29, 8, 12}, BRASS, 1.2);
    for (const double radius : {30.0, 40.0}) c.arc({28, -17}, radius, -1.75, -0.35).stroke(FORTUNE_GOLD, 3.6);
    c.move({-38, 33}).curve({-12, 32}, {0, 16}, {6, -20}).stroke(WHITE.alpha(0.55), 2.4);
}

/// One curl of an auspicious cloud, winding in from `at` for a turn and a half.
void cloudCurl(Canvas& c, Point at, double radius, double from, double turn) {
    constexpr int STEPS = 24;
    for (int i = 0; i <= STEPS; ++i) {
        const double t = static_cast<double>(i) / STEPS;
        const Point p = at + polar(from + turn * t * 1.5 * TURN, radius * (1 - 0.75 * t));
        if (i == 0)
            c.move(p);
        else
            c.line(p);
    }
}

/// The energy of the spirit: an auspicious cloud of pale jade in a soft glow, its two ends curling in on themselves,
/// with glints of light above it.
void spiritCloud(Canvas& c) {
    c.glow({0, 6}, 50, SPIRIT_MINT.alpha(0.5));
    c.move({-38, 24}).curve({-56, 22}, {-54, -4}, {-36, -4}).curve({-36, -24}, {-10, -30}, {-4, -14});
    c.curve({4, -36}, {38, -32}, {34, -8}).curve({54, -8}, {56, 22}, {38, 24}).close();
    c.outlined(Brush::vertical({-56, -36, 112, 60}, {WHITE, SPIRIT_MINT, SPIRIT_MINT.dark(0.3)}), SPIRIT_MINT.dark(0.6),
               2.4);
    cloudCurl(c, {-36, 10}, 12, PI, 1);
    c.stroke(SPIRIT_MINT.dark(0.55), 3);
    cloudCurl(c, {36, 10}, 12, 0, -1);
    c.stroke(SPIRIT_MINT.dark(0.55), 3);
    c.move({-20, -10}).curve({-12, -22}, {4, -20}, {6, -8}).stroke(WHITE.alpha(0.8), 3);
    for (const auto& [at, size] : {std::pair{Point{-14, -42}, 9.0}, {Point{20, -46}, 7.0}, {Point{42, -32}, 5.0}})
        c.star(at, size, size * 0.28, 4).fill(WHITE);
}

/// Honour won in contest: the great red flower of silk pinned on one honoured, two rings of ruffled petals round a
/// golden heart, its two ribbons hanging below with their ends cut in a V. No medal, which a place in a ranking wears.
void honourFlower(Canvas& c) {
    c.translate({0, -6});
    for (const double side : {-1.0, 1.0}) {
        const Point end{side * 30, 60};
        c.move({side * 4, 10}).line({side * 16, 10}).line(end + Point{side * 8, 0}).line(end + Point{-side * 1, -6});
        c.line(end + Point{-side * 10, 0}).close();
        lit(c, {side > 0 ? 4.0 : -38.0, 10, 34, 50}, SILK_RED.dark(side > 0 ? 0.12 : 0), 1.6);
    }
    constexpr int OUTER = 11, INNER = 8;
    for (int i = 0; i < OUTER; ++i) {
        const Point petal = polar(i * TURN / OUTER, 29);
        c.circle(petal, 15);
        c.outlined(Brush::radial(petal * 0.6, 30, {SILK_RED.light(0.35), SILK_RED, SILK_RED.dark(0.4)}),
                   SILK_RED.dark(0.65), 1.6);
    }
    for (int i = 0; i < INNER; ++i) {
        const Point petal = polar(PI / INNER + i * TURN / INNER, 15);
        c.circle(petal, 11);
        c.outlined(Brush::radial(petal * 0.5, 20, {SILK_RED.light(0.55), SILK_RED.light(0.1)}), SILK_RED.dark(0.55),
                   1.4);
    }
    c.circle({}, 10);
    lit(c, around({}, 10), FORTUNE_GOLD, 1.4);
    c.circle({-3, -3}, 3).fill(WHITE.alpha(0.8));
}

}  // namespace

bool drawTrinket(Canvas& canvas, std::string_view name, Box box) {
    static const Names<SquarePicture> TRINKETS{
        {"ring", ring},
        {"ring-star", starRing},
        {"ring-jade", jadeRing},
        {"ring-violet", [](Canvas& c) { ringOf(c, rgb(0x9a5ae8)); }},
        {"ring-lotus", [](Canvas& c) { ringOf(c, rgb(0xe8608e)); }},
        {"ring-sun", [](Canvas& c) { ringOf(c, rgb(0xf2b626)); }},
        // The ranks of the companions' rebirth rings.
        {"ring-mortal", [](Canvas& c) { ringOf(c, MORTAL_RANK.jewel, MORTAL_RANK.metal); }},
        {"ring-spirit", [](Canvas& c) { ringOf(c, SPIRIT_RANK.jewel, SPIRIT_RANK.metal); }},
        {"ring-mystic", [](Canvas& c) { ringOf(c, MYSTIC_RANK.jewel, MYSTIC_RANK.metal); }},
        {"ring-immortal", [](Canvas& c) { ringOf(c, IMMORTAL_RANK.jewel, IMMORTAL_RANK.metal); }},
        {"medal", medal},
        {"lotterycard", lotteryCard},
        {"thunderdrum", thunderDrum},
        {"stardust", starDust},
        // 幻梦之尘: the dust of dreams, rose and violet under a crescent moon.
        {"stardust-dream", [](Canvas& c) { dustOf(c, rgb(0xe08ad8), true); }},
        {"souljade", soulJade},
        {"fortune", fortune},
        {"moneycard", moneyCard},
        {"boundcard", boundMoneyCard},
        {"exp", experience},
        {"charmexp", charmExperience},
        {"skillexp", skillExperience},
        {"xinfaexp", xinfaExperience},
        {"dumplings", sweetDumplings},
        {"warmerit", warMerit},
        {"guildtoken", guildToken},
        {"heraldshorn", heraldsHorn},
        {"spiritcloud", spiritCloud},
        {"honourflower", honourFlower}};
    return drawFitted(TRINKETS, name, canvas, box);
}

}  // namespace art
