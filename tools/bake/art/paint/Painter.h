// The kinds of layer that a recipe can name, and the drawing of a recipe's layers.
#pragma once

#include "art/draw/Canvas.h"
#include "art/recipe/Named.h"
#include "art/recipe/Recipe.h"

namespace art {

/// Where and when a layer is drawn.
struct Stage {
    Canvas& canvas;
    const Layer& layer;
    Box box;
    double time;  ///< through the animation, from 0 to 1
};

struct Kind {
    void (*paint)(const Stage&);
    Point size;                                ///< unless the recipe gives one
    double slice = 0;                          ///< the nine-slice inset, unless the recipe gives one
    Point (*measure)(const Layer&) = nullptr;  ///< for a kind whose size follows from its words
};

Names<Kind> panelKinds();
Names<Kind> iconKinds();
Names<Kind> sceneryKinds();
Names<Kind> effectKinds();
Names<Kind> figureKinds();
void paintWorldMap(const Stage& stage);
/// Draws one of the world's buildings, as they stand on its maps, fitted into a box: "hall" (a guild's hall), "gate"
/// (a city's gate) or "pagoda". False when the name is none of them.
bool drawLandmark(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the world's pieces of armour or garments, fitted into a box: "helm", "guan" (a gilt hair crown of lotus
/// petals with its hairpin), "greaves", "robe", "gown", "warboots", "bracers", "flyshoes" or "jian" (the straight sword
/// of steel; "jian-crude" its rough iron, and "jian-refined", "jian-violet", "jian-golden", "jian-crimson" and
/// "jian-dark" its finer forgings). The pieces of named sets differ in their metal, cloth or jewel: "helm-divine"
/// (gilt), "guan-jade", "greaves-wave" (sea-blue), "robe-bluecloud" (azure), "robe-daoist" (violet and gold),
/// "robe-night" (deep blue and silver), "warboots-wind" (jade), "bracers-mountain" (dark bronze) and "shoes-indigo"
/// (cloth shoes without the wing), and of the sets of 紫霄, rebirth and divine radiance the pieces that end in
/// "-violet", "-lotus" and "-sun"; "robe-redcloud" and "gown-redcloud" are the dresses of red clouds, crimson and gold,
/// and "gown-flowingcloud" the lady's dress of flowing clouds, white and jade; "jian", "guan", "robe" and "warboots"
/// with "-mortal", "-spirit", "-mystic" and "-immortal" are the companions' rebirth gear at its ranks (see GearRank).
/// False when the name is none of them.
bool drawGarment(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the world's signs, fitted into a box: "taiji" (the disc of light and dark), "bagua" (the eight trigrams
/// round it), "dipper" (the seven stars of the Northern Dipper), "hexagram" (a spell's six-pointed star), "cycle" (two
/// arrows chasing round a ring), "pause" (two bars), "full" (the sign for a full store), "fireworks" (three bursts;
/// "firework" one), "shootingstar", "autofight", "poisonward" (a shield against poison) or "vanish" (a figure melting
/// into mist). False when the name is none of them.
bool drawEmblem(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the creatures of legend, fitted into a box: "phoenix". False when the name is none of them.
bool drawCreature(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the world's moneys, treasures and keepsakes, fitted into a box: "coin" (the cash coin with its square
/// hole), "purse" (a purse of coins), "token" (a tablet of command; "token-2" to "token-4" of higher grades), "jade" (a
/// disc of spirit jade), "crystal" (a cluster of spirit crystal), "pendant" (a jade pendant on its cord), "hairpin",
/// ("pendant-gold", "hairpin-gold" and "earring-gold" of flowing gold), "sachet" (a scented pouch) or "talisman" (a
/// paper charm), "winejar" ("winejar-osmanthus" of celadon and golden blossom), "vase" (a lidded jar of blue-and-white
/// porcelain), "earring" or "necklace" (pearls on a golden chain, a red gem at its foot; "necklace-dipper" a pale blue
/// one, "necklace-jade" a jade one, and "-violet", "-lotus" and "-sun" those of the sets of 紫霄, rebirth and divine
/// radiance, and "-mortal" to "-immortal" those of the companions' rebirth ranks). False when the name is none of them.
bool drawTreasure(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the world's elixirs, fitted into a box: "gourd" (the alchemist's gourd of pills), "pill" (one of
/// cinnabar in a dish), "pills" (three), either of a kind after a hyphen ("pill-experience", "pills-mount": see
/// docs/content.md), "sprout" (the pill of growth) or "vial" (the medicine bottle of life; "vial-revive" of golden
/// glaze). False when the name is none of them.
bool drawElixir(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the world's trinkets, fitted into a box: "ring" (a golden ring set with red jade; "ring-star" with a
/// star sapphire, "ring-jade" with green jade, "-violet", "-lotus" and "-sun" with the gems of those sets, and
/// "-mortal" to "-immortal" of the companions' rebirth ranks), "medal"
/// (a medal of honour on its ribbon), "lotterycard" (the casket's lottery card), "thunderdrum" (a drum of red lacquer
/// sending out lightning), "stardust" (a heap of glittering dust; "stardust-dream" under a crescent moon), "souljade"
/// (a bead of soul jade), "fortune" (the new year's 福 on red paper), "moneycard" (a card to draw a money's mark upon),
/// "boundcard" (the same card in silver, tied with a red cord: for bound money), "dumplings" (the lantern festival's
/// bowl), "warmerit" (swords crossed behind a shield), or the pearls of experience "exp" (the player's), "charmexp"
/// (the companions'), "skillexp" (their talent skills') and "xinfaexp" (the heart methods'). False when the name is
/// none of them.
bool drawTrinket(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the ornaments that a companion wears, fitted into a box: "spiritpearl" (an orb of jade on its stand),
/// "bell" (a bell of green bronze on its cord) or "bangle" (a bangle of jade), and with "-gold" each of flowing gold,
/// in more ornament. False when the name is none of them.
bool drawOrnament(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the forge's materials or the heart methods' scrolls, fitted into a box: "forgestone-1" to
/// "forgestone-5" (the strengthening stone, rough, hewn, runed, bound in gold, crowned with gems), "meteoriciron", or
/// "scroll-1-守" to "scroll-6-守" (a method's scroll bearing its sign, its mounting and rollers richer at each grade),
/// or "essence", "essence-marrow" and "essence-divine" (drops of violet, of gold in a ring of light, of crimson in
/// flame). False when the name is none of them.
bool drawMaterial(Canvas& canvas, std::string_view name, Box box);
/// Draws one of the signs of bonds and spirits, fitted into a box: "heartknot" (the red knot of one heart) or
/// "fairyspirit" (a mote of light on gauzy wings). False when the name is none of them.
bool drawBond(Canvas& canvas, std::string_view name, Box box);

const Kind& kindOf(const Layer& layer);
Box pictureBox(const Recipe& recipe);
/// Draws all layers at one moment, the whole turned clockwise by an angle. The first layer decides the size.
Canvas paintRecipe(const Recipe& recipe, double time, double angle = 0);

/// The metal of fittings, trims and studs.
constexpr Color BRASS = rgb(0xd9a84a);
/// The green jade of keepsakes.
constexpr Color JADE_STONE = rgb(0x58c08c);
/// 流金: amber stone with the gleam of flowing gold.
constexpr Color FLOWING_GOLD = rgb(0xf0a424);
/// The stuff of one rank of the companions' rebirth gear, 凡, 灵, 玄 or 仙, so that the same piece reads richer at each
/// rank: its blade, the metal of its rings, chains and crowns, the jewel set in them, the cloth and trim of its robe
/// (the cloth's colour the beads of its chain too), and the leather of its boots.
struct GearRank {
    Color blade;
    Color metal;
    Color jewel;
    Color cloth;
    Color trim;
    Color leather;
};

/// 凡: dull iron, bronze and carnelian, undyed hemp.
constexpr GearRank MORTAL_RANK{rgb(0xa8a49c), rgb(0xa87a48), rgb(0xb0503a),
                               rgb(0x8c8070), rgb(0x5a4a38), rgb(0xa8967a)};
/// 灵: jade and silver, white trim.
constexpr GearRank SPIRIT_RANK{rgb(0x5ad8a0), rgb(0xdce4ee), rgb(0x3cc48a),
                               rgb(0x7ad0aa), rgb(0xf0f6f6), rgb(0x4aa880)};
/// 玄: black iron and black cloth under crimson.
constexpr GearRank MYSTIC_RANK{rgb(0x3c3440), rgb(0x4a4450), rgb(0xe0303c),
                               rgb(0x2a2430), rgb(0xc02a3a), rgb(0x2a2430)};
/// 仙: white gold and the sky's azure on white, in a glory.
constexpr GearRank IMMORTAL_RANK{rgb(0xdcf2ff), rgb(0xffd870), rgb(0x6ac4ff),
                                 rgb(0xf6f8fc), rgb(0x4aa8f0), rgb(0xf0f4fa)};

/// A picture drawn in a square from -50 to 50, y down.
using SquarePicture = void (*)(Canvas&);
/// Draws the picture of a name, fitted into a box. False when the name is none of the pictures'.
bool drawFitted(const Names<SquarePicture>& pictures, std::string_view name, Canvas& canvas, Box box);
/// Fills the path as a surface lit from the upper left, inside a contour of its own colour's shade.
void lit(Canvas& canvas, Box box, Color color, double contour = 2.2);
/// Polished metal, lit from above.
Brush metal(Box box, Color color);
/// A round enamel plate in a metal rim.
void drawDisc(Canvas& canvas, Box box, Color color, Color rim);

}  // namespace art
