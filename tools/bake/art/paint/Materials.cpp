// The forge's materials, the awakening's essences and the heart methods' scrolls, drawn where the emoji font has only
// one grey rock, one blue drop and one paper scroll for all of them: the strengthening stone, rough at first and then
// runed, veined, bound in gold and set with rubies as its grade rises; the meteoric iron, a pitted black lump still
// glowing from its fall; the drops of essence; and the scroll of a method, whose paper, mounting and rollers grow
// richer with its grade.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "art/draw/Lettering.h"
#include "art/paint/Painter.h"

namespace art {
namespace {

constexpr Color RUNE_GLOW = rgb(0x8ff0ff);
constexpr Color STONE_RED = rgb(0xd23a2e);
constexpr Color EMBER = rgb(0xff8a2a);
constexpr Color CRACK_LIGHT = rgb(0xffe08a);
constexpr Color SCROLL_PAPER = rgb(0xf2e6c4);
constexpr Color SCROLL_WOOD = rgb(0x7a4a2a);
constexpr Color SEAL_RED = rgb(0xc0281e);

/// Each grade of the strengthening stone, from the rough stone to the heaven-worked one: the stone's colour, whether
/// a rune glows on it, whether veins of crystal run through it, whether a golden band binds it, how many gems it is set
/// with, and whether rays stand behind it.
struct StoneGrade {
    Color stone;
    bool rune = false;
    bool veins = false;
    bool band = false;
    int gems = 0;
    bool rays = false;
};

/// Grey stone, blue whetstone, lavender, white jade and gold.
const StoneGrade STONE_GRADES[] = {
    {rgb(0x9a948c)},
    {rgb(0x5c8ad0), true},
    {rgb(0xb48ae6), true, true},
    {rgb(0xeae4d4), true, true, true},
    {rgb(0xf4c44a), true, true, true, 3, true},
};

/// The stone as it is broken from the rock: a lump of flat facets, lit from the upper left.
void stoneLump(Canvas& c, Color stone) {
    const Point top{-2, -36}, right{38, -8}, foot{30, 30}, bottom{-6, 38}, left{-38, 18}, upperLeft{-30, -20},
        middle{-4, -2};
    c.polygon({top, {24, -28}, right, foot, bottom, left, upperLeft});
    lit(c, {-38, -36, 76, 74}, stone, 2.4);
    c.polygon({upperLeft, top, {24, -28}, middle}).fill(stone.light(0.3));
    c.polygon({middle, right, foot}).fill(stone.dark(0.22));
    c.polygon({middle, foot, bottom, left}).fill(stone.dark(0.06));
    c.move(top).line(middle).line(foot).stroke(stone.dark(0.4), 1.2);
    c.move(middle).line(left).stroke(stone.dark(0.35), 1.2);
    c.move({-26, -16}).line({-6, -30}).stroke(WHITE.alpha(0.55), 2.6);
}

/// The rune of strengthening cut into the stone's face and glowing: a diamond crossed by a hammer's stroke.
void rune(Canvas& c) {
    const std::vector<Point> diamond{{-12, 2}, {0, 14}, {-12, 26}, {-24, 14}};
    c.glow({-12, 14}, 20, RUNE_GLOW.alpha(0.5));
    c.polygon(diamond).stroke(RUNE_GLOW.dark(0.4), 4.4);
    c.polygon(diamond).stroke(RUNE_GLOW, 2.4);
    c.move({-12, 7}).line({-12, 21}).stroke(RUNE_GLOW, 2.4);
}

/// Veins of crystal running through the stone from its far side.
void crystalVeins(Canvas& c) {
    c.move({34, -6}).line({16, 4}).line({20, 18}).line({8, 30}).stroke(RUNE_GLOW.light(0.3), 2.6);
    c.move({16, 4}).line({4, -14}).stroke(RUNE_GLOW.light(0.3), 2);
}

/// A golden band bound round the stone, studded where it crosses the front.
void goldBand(Canvas& c) {
    c.move({-38, -2}).curve({-10, 12}, {20, 8}, {38, -10}).stroke(BRASS.dark(0.45), 8);
    c.move({-38, -2}).curve({-10, 12}, {20, 8}, {38, -10}).stroke(BRASS.light(0.25), 5);
    for (const Point at : {Point{-22, 5}, Point{18, 4}}) {
        c.circle(at, 3.4);
        lit(c, around(at, 3.4), BRASS.light(0.45), 1);
    }
}

void strengtheningStone(Canvas& c, const StoneGrade& grade) {
    if (grade.rays) {
        c.star({}, 54, 22, 12).fill(Brush::radial({}, 54, {GOLD.light(0.5).alpha(0.75), GOLD.alpha(0)}));
    }
    stoneLump(c, grade.stone);
    if (grade.veins) crystalVeins(c);
    if (grade.rune) rune(c);
    if (grade.band) goldBand(c);
    for (int i = 0; i < grade.gems; ++i) {
        const Point at{-14.0 + i * 16, -22.0 + i * 3};
        c.move(at + Point{0, -7}).line(at + Point{6, 0}).line(at + Point{0, 7}).line(at + Point{-6, 0}).close();
        c.outlined(Brush::radial(at + Point{-2, -3}, 10, {STONE_RED.light(0.5), STONE_RED, STONE_RED.dark(0.4)}),
                   BRASS.dark(0.2), 1.6);
    }
}

/// The meteoric iron: a jagged, pitted lump of black iron with the blue sheen of steel, cracks still glowing from its
/// fall, and the broad fiery trail it left behind it through the sky.
void meteoricIron(Canvas& c) {
    constexpr Color IRON = rgb(0x50566a);
    constexpr Point CENTRE{-8, 10};
    c.move({-6, -24}).line({40, -50}).line({50, -40}).line({22, 6}).close();
    c.fill(Brush::linear({4, -12}, {46, -46}, {EMBER.light(0.3), EMBER.alpha(0.8), EMBER.dark(0.2).alpha(0)}));
    c.move({2, -14}).line({44, -44}).stroke(Brush::linear({2, -14}, {44, -44}, {CRACK_LIGHT, CRACK_LIGHT.alpha(0)}),
                                            3.4);
    c.glow(CENTRE, 38, EMBER.alpha(0.4));
    const std::vector<Point> lump{{-38, 4}, {-30, -18}, {-14, -20}, {-2, -30}, {14, -18}, {26, -12},
                                  {22, 10}, {28, 24},   {8, 38},    {-10, 32}, {-28, 36}, {-34, 20}};
    c.polygon(lump);
    c.outlined(Brush::linear({-30, -28}, {26, 36}, {IRON.light(0.5), IRON, IRON.dark(0.55)}), INK, 1.6);
    for (const auto& [at, radius] : {std::pair{Point{14, 18}, 5.0}, {Point{-24, 6}, 3.6}, {Point{-14, 28}, 2.6}}) {
        c.circle(at, radius).fill(IRON.dark(0.55));
        c.arc(at, radius, 0.2, 1.8).stroke(IRON.light(0.45), 1.2);
    }
    c.move({-2, -26}).line({-8, -8}).line({4, 4}).line({-4, 20}).line({2, 34});
    c.stroke(EMBER.light(0.35), 2.6);
    c.move({4, 4}).line({20, -2}).stroke(EMBER.light(0.35), 2.2);
    c.move({-28, -12}).line({-14, -16}).stroke(WHITE.alpha(0.6), 2.6);
}

/// Each grade of a method's scroll, by the quality of its cell: the silk of its mounting round the paper (none for the
/// plainest), its paper and the ink of its sign, the knobs of its rollers, whether a seal is stamped at its foot, and
/// whether it hangs in a glory.
struct ScrollGrade {
    std::optional<Color> mounting;
    Color paper;
    Color ink;
    Color knobs;
    bool seal = false;
    bool glory = false;
};

/// Paper, then paper mounted in green and in blue silk, then written in gold on violet silk, in red on golden paper,
/// and in gold on crimson silk.
const ScrollGrade SCROLL_GRADES[] = {
    {std::nullopt, SCROLL_PAPER, INK, SCROLL_WOOD},
    {rgb(0x4a9a4a), SCROLL_PAPER, INK, SCROLL_WOOD.light(0.2)},
    {rgb(0x2a5ab8), rgb(0xb4cdf0), INK, rgb(0xb8733a)},
    {rgb(0x7a3cb0), rgb(0x4a2470), GOLD.light(0.3), rgb(0x58c08c), true},
    {rgb(0xd08a20), rgb(0xf6d46a), SEAL_RED, BRASS.light(0.2), true, true},
    {BRASS, rgb(0x8e1a22), GOLD.light(0.3), BRASS.light(0.2), true, true},
};

/// A hanging scroll of a method unrolled, its sign written large on its paper: a roller above and one below with their
/// knobs, the mounting's silk round the paper.
void methodScroll(Canvas& c, const ScrollGrade& grade, std::string_view sign) {
    constexpr double HALF = 28, TOP = -38, BOTTOM = 38, ROLLER = 7, KNOB = 6;
    if (grade.glory) {
        c.star({0, 0}, 54, 26, 12).fill(Brush::radial({}, 54, {grade.knobs.light(0.5).alpha(0.75), GOLD.alpha(0)}));
    }
    const Box sheet{-HALF, TOP, 2 * HALF, BOTTOM - TOP};
    c.rect(sheet);
    lit(c, sheet, grade.mounting.value_or(SCROLL_PAPER), 1.8);
    const Box paper = grade.mounting ? sheet.inset(7) : sheet;
    c.rect(paper).fill(Brush::vertical(paper, {grade.paper.light(0.3), grade.paper, grade.paper.dark(0.08)}));
    if (grade.mounting) c.rect(paper).stroke(grade.mounting->dark(0.4), 1.2);
    for (const double y : {TOP, BOTTOM}) {
        c.rect({-HALF - 6, y - ROLLER / 2, 2 * HALF + 12, ROLLER}, ROLLER / 2);
        lit(c, {-HALF - 6, y - ROLLER / 2, 2 * HALF + 12, ROLLER}, SCROLL_WOOD, 1.4);
        for (const double side : {-1.0, 1.0}) {
            c.circle({side * (HALF + 8), y}, KNOB);
            lit(c, around({side * (HALF + 8), y}, KNOB), grade.knobs, 1.4);
        }
    }
    constexpr double LETTER = 40;
    const Point at{0, -4};
    addText(c, sign, at, LETTER);
    c.stroke(grade.paper.light(0.4), 4);
    addText(c, sign, at, LETTER);
    c.fill(grade.ink);
    if (grade.seal) {
        c.rect({6, 20, 13, 13}, 2);
        lit(c, {6, 20, 13, 13}, SEAL_RED, 1.2);
    }
}

/// An essence: a drop of glowing liquid with its shine, in a colour; with a ring of light round it and drops of it
/// circling it, or in a glory of flame.
struct EssenceLook {
    Color color;
    bool ringed = false;
    bool flaming = false;
};

/// Adds a drop's outline: a point above, a round belly below.
void addDrop(Canvas& c, Point belly, double radius) {
    c.move(belly + Point{0, -radius * 2});
    c.curve(belly + Point{radius * 0.3, -radius * 1.2}, belly + Point{radius, -radius * 0.6}, belly + Point{radius, 0});
    c.arc(belly, radius, 0, PI);
    c.curve(belly + Point{-radius, -radius * 0.6}, belly + Point{-radius * 0.3, -radius * 1.2},
            belly + Point{0, -radius * 2});
    c.close();
}

void essence(Canvas& c, const EssenceLook& look) {
    constexpr Point BELLY{0, 12};
    constexpr double RADIUS = 26;
    if (look.flaming) {
        c.move({-30, 40}).curve({-44, 10}, {-20, -10}, {-16, -34}).curve({-8, -16}, {0, -50}, {6, -30});
        c.curve({14, -44}, {12, -20}, {20, -28}).curve({40, -4}, {44, 20}, {30, 40}).close();
        c.fill(Brush::vertical({-44, -50, 88, 90}, {EMBER.light(0.3).alpha(0.2), EMBER.alpha(0.85), STONE_RED}));
    }
    c.glow(BELLY, RADIUS * 1.7, look.color.light(0.4).alpha(0.6));
    if (look.ringed) c.ellipse(BELLY + Point{0, 4}, 44, 14).stroke(look.color.light(0.5), 3.4);
    addDrop(c, BELLY, RADIUS);
    c.outlined(Brush::radial(BELLY + Point{-9, -10}, RADIUS * 2,
                             {look.color.light(0.7), look.color.light(0.15), look.color, look.color.dark(0.5)}),
               look.color.dark(0.65), 1.6);
    c.move(BELLY + Point{-14, -8}).curve(BELLY + Point{-18, 4}, BELLY + Point{-12, 14}).stroke(WHITE.alpha(0.7), 4);
    c.circle(BELLY + Point{-6, -26}, 3).fill(WHITE.alpha(0.8));
    if (look.ringed) {
        for (const Point at : {Point{-40, -2}, Point{38, 10}, Point{6, -44}}) {
            addDrop(c, at, 6);
            lit(c, around(at, 8), look.color, 1.2);
        }
    }
    c.star({30, -30}, 8, 1.8, 4).fill(WHITE.alpha(0.9));
}

/// Draws a picture of the square from -50 to 50 fitted into a box.
template <typename Draw>
void fitted(Canvas& canvas, Box box, Draw draw) {
    constexpr double SIDE = 100;
    const Canvas::Scope scope(canvas);
    canvas.translate(box.center()).scale(box.side() / SIDE, box.side() / SIDE);
    draw(canvas);
}

/// Where the grade written after a name's hyphen, from 1 to the number of grades, stands among them; none for a name
/// that lacks it or is out of range.
std::optional<std::size_t> gradeAfter(std::string_view name, std::string_view stem, std::size_t grades) {
    if (!name.starts_with(stem) || name.size() < stem.size() + 2 || name[stem.size()] != '-') return std::nullopt;
    const char digit = name[stem.size() + 1];
    if (digit < '1' || digit > '9') return std::nullopt;
    const auto grade = static_cast<std::size_t>(digit - '1');
    return grade < grades ? std::optional(grade) : std::nullopt;
}

}  // namespace

bool drawMaterial(Canvas& canvas, std::string_view name, Box box) {
    // The essences of the awakening: 精华 a violet drop, 神髓 made of it a golden one ringed with its light; and the
    // gods' 神髓, a crimson drop in flame.
    static const Names<EssenceLook> ESSENCES{{"essence", {rgb(0x9a7cf4)}},
                                             {"essence-marrow", {rgb(0xf6c040), true}},
                                             {"essence-divine", {rgb(0xe8283a), false, true}}};
    if (const auto found = ESSENCES.find(name); found != ESSENCES.end()) {
        fitted(canvas, box, [&](Canvas& c) { essence(c, found->second); });
        return true;
    }
    if (name == "meteoriciron") {
        fitted(canvas, box, meteoricIron);
        return true;
    }
    if (const auto grade = gradeAfter(name, "forgestone", std::size(STONE_GRADES))) {
        fitted(canvas, box, [&](Canvas& c) { strengtheningStone(c, STONE_GRADES[*grade]); });
        return true;
    }
    // "scroll-3-破": a method's scroll of the third grade, its sign after the second hyphen.
    constexpr std::size_t SIGN = std::string_view("scroll-1-").size();
    if (const auto grade = gradeAfter(name, "scroll", std::size(SCROLL_GRADES));
        grade && name.size() > SIGN && name[SIGN - 1] == '-') {
        fitted(canvas, box, [&](Canvas& c) { methodScroll(c, SCROLL_GRADES[*grade], name.substr(SIGN)); });
        return true;
    }
    return false;
}

}  // namespace art
