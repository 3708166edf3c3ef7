// The things that stand on a map.
#include "art/map/Terrain.h"
#include "art/paint/Painter.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

constexpr Color BARK = rgb(0x6a4a32);
constexpr Color LACQUER = rgb(0xa8392f);
constexpr Color STONE = rgb(0x9a9c94);

// The scope confines the shift and the squash to the shadow, so what the prop paints next is
// unscaled. It has to be painted before the prop, which stands on top of it.
void groundShadow(Canvas& c, double halfWidth) {
    const Canvas::Scope scope(c);
    c.translate({halfWidth * 0.12, 0}).scale(1, 0.4).glow({}, halfWidth * 1.4, BLACK.alpha(0.5));
}

// Paints the path that the caller has gathered on the canvas. The box only places the gradient,
// from light at the upper left to dark at the lower right, so one box may serve several shapes and
// a path may reach past it.
void shaded(Canvas& c, Box box, Color color) {
    c.outlined(Brush::linear(box.at(0.2, 0), box.at(0.8, 1), {color.light(0.22), color, color.dark(0.3)}),
               color.dark(0.62), 1.1);
}

/// Clumps of leaves, dark below and lit on top.
void crown(Canvas& c, Dice& dice, Point center, double radius, Color color) {
    // Each layer is a smaller clump, moved up and to the left, so the darker ones stay visible at
    // the lower right. The reach falls from 0.72 to 0.58, 0.44 and 0.30 of the radius, and the
    // circles round the rim from 13 to 11, 9 and 7.
    for (int layer = 0; layer < 4; ++layer) {
        const double reach = radius * (0.72 - layer * 0.14);
        const Point middle = center - Point{layer * radius * 0.07, layer * radius * 0.13};
        c.circle(middle, reach);
        for (int i = 0; i < 13 - 2 * layer; ++i) {
            const Point spoke = polar((i + dice.roll(0, 0.6)) * TURN / (13 - 2 * layer), reach);
            c.circle(middle + Point{spoke.x, spoke.y * 0.82}, radius * dice.roll(0.2, 0.3) * (1 - layer * 0.12));
        }
        const Color shade = layer < 2 ? color.dark(0.3 - layer * 0.22) : color.mix(rgb(0xfff4b0), (layer - 1) * 0.14);
        c.outlined(Brush::vertical(around(middle, reach), {shade.light(0.06), shade.dark(0.08)}),
                   color.dark(0.65).alpha(layer ? 0.12 : 1), 1.2);
    }
    for (int i = 0; i < 26; ++i) {
        // Rolling the angle in its own statement fixes the order of the two rolls. C++ leaves open
        // in which order the arguments of one call are evaluated, so with both rolls inside the
        // call the picture could depend on the compiler.
        const double angle = dice.roll(0, TURN);
        c.ellipse(center + polar(angle, dice.roll(0, radius * 0.8)), 3.2, 2).fill(color.light(0.45).alpha(0.5));
    }
}

void leafyTree(Canvas& c, Dice& dice, Color color) {
    groundShadow(c, 62);
    c.move({-19, 4}).curve({-6, -12}, {-9, -80}).line({9, -80}).curve({6, -12}, {19, 4}).curve({0, 10}, {-19, 4});
    shaded(c, {-16, -60, 32, 60}, BARK);
    // The crown's centre is lifted by its own radius, so the leaves stay above y = -36 at any
    // size: a radius of 70 puts the centre at -106.
    const double radius = dice.roll(66, 80);
    crown(c, dice, {0, -36 - radius}, radius, color);
}

void tree(Canvas& c, Dice& dice) {
    leafyTree(c, dice, rgb(0x3f8a4a).mix(rgb(0x7aa040), dice.roll()));
}

void blossom(Canvas& c, Dice& dice) {
    leafyTree(c, dice, rgb(0xf0a0bc).light(dice.roll(0, 0.2)));
}

void bush(Canvas& c, Dice& dice) {
    groundShadow(c, 32);
    crown(c, dice, {0, -20}, 34, rgb(0x55994a));
}

void pine(Canvas& c, Dice& dice) {
    const Color color = rgb(0x2c6e54).mix(rgb(0x3f8560), dice.roll());
    const double size = dice.roll(0.9, 1.15);
    groundShadow(c, 50);
    // The scale is set after the shadow and stays in force for the tiers below. Nothing here takes
    // it back, so the caller has to restore the canvas after a pine.
    shaded(c.scale(size, size).rect({-7, -40, 14, 44}, 4), {-7, -40, 14, 44}, BARK);
    for (int tier = 0; tier < 4; ++tier) {
        const double half = 60 - tier * 12, base = -30 - tier * 34;
        c.move({half, base})
            .curve({half * 0.3, base - 22}, {0, base - 62})
            .curve({-half * 0.3, base - 22}, {-half, base});
        // The lower edge runs back from left to right in four scallops, ending at -0.5, 0, 0.5 and
        // 1 times the half-width. The last one ends level with the base, where the path began.
        for (int i = 1; i <= 4; ++i)
            c.curve({half * (i / 2.0 - 1.25), base + 17}, {half * (i / 2.0 - 1), base + (i < 4 ? 5 : 0)});
        shaded(c.close(), {-half, base - 50, 2 * half, 62}, color.light(tier * 0.04));
    }
}

// `foot` is the middle of the bottom edge, and the rolls move only the upper corners. The lit top
// and the dark right face share the edge from `nose` to `right`, so they meet without a gap.
void boulder(Canvas& c, Dice& dice, Point foot, double half, double height, Color color) {
    const Point top = foot + Point{dice.roll(-0.3, 0.3) * half, -height};
    const Point left = foot + Point{-half * 0.75, -height * dice.roll(0.55, 0.8)};
    const Point right = foot + Point{half * 0.8, -height * dice.roll(0.5, 0.75)};
    const Point nose = foot + Point{half * 0.1, -height * 0.5}, toe = foot + Point{half * 0.2, half * 0.28};
    c.polygon({foot - Point{half, 0}, left, top, right, foot + Point{half, -2}, toe});
    shaded(c, {foot.x - half, top.y, 2 * half, height}, color);
    c.polygon({left, top, right, nose}).fill(color.light(0.25).alpha(0.7));
    c.polygon({nose, right, foot + Point{half, -2}, toe}).fill(color.dark(0.4).alpha(0.6));
}

void rock(Canvas& c, Dice& dice) {
    groundShadow(c, 46);
    boulder(c, dice, {-6, -2}, 38, 54, STONE);
    boulder(c, dice, {30, 8}, 18, 24, STONE);
}

void rubble(Canvas& c, Dice& dice) {
    boulder(c, dice, {}, 40, 50, rgb(0x5a5066));
}

void crag(Canvas& c, Dice& dice) {
    groundShadow(c, 64);
    boulder(c, dice, {0, -8}, 56, dice.roll(90, 150), rgb(0x4e465c));
    boulder(c, dice, {dice.roll(-40, 40), 10}, 32, 52, rgb(0x5a5066));
}

void crystal(Canvas& c, Dice& dice) {
    const Color color = rgb(0xb070f0).mix(rgb(0x60c8f0), dice.roll());
    c.glow({0, -30}, 90, color.alpha(0.45));
    // The nearly upright shaft comes last, in front of the leaning ones. Length falls with lean:
    // 92 - 0.55 * 65 is about 56, and 92 - 0.05 * 65 about 89. The scope undoes each rotation
    // before the next.
    for (const double lean : {-0.55, 0.5, -0.05}) {
        const Canvas::Scope scope(c);
        const double length = 92 - std::abs(lean) * 65;
        shaded(c.rotate(lean).polygon({{-9, 0}, {-13, 16 - length}, {0, -length}, {13, 16 - length}, {9, 0}}),
               {-13, -length, 26, length}, color);
        c.polygon({{-9, 0}, {-13, 16 - length}, {0, -length}, {0, 0}}).fill(WHITE.alpha(0.3));
    }
    boulder(c, dice, {0, 8}, 24, 18, rgb(0x5a5066));
}

void paperLantern(Canvas& c, Point at) {
    c.glow(at, 34, rgb(0xffc860).alpha(0.5)).move(at - Point{0, 20}).line(at + Point{0, 22}).stroke(GOLD.dark(0.2), 2);
    c.ellipse(at, 11, 13).outlined(Brush::radial(at, 13, {rgb(0xffc060), rgb(0xe04030)}), LACQUER.dark(0.5), 1);
}

/// A tiled roof with upturned eaves, whose lower edge is at `eave`.
void roof(Canvas& c, double half, double eave, double rise, Color color) {
    const double ridge = eave - rise, inner = half * 0.64;
    // The eave tips end 20 above `eave`, which makes the upturn, while the flat lower edge spans
    // 0.72 of the half-width. It is called once for the fill and again for the clip, as each needs
    // the path.
    const auto outline = [&]() -> Canvas& {
        c.move({-inner, ridge}).line({inner, ridge}).curve({half * 0.74, eave - rise * 0.3}, {half, eave - 20});
        c.curve({half * 0.92, eave}, {half * 0.72, eave}).line({-half * 0.72, eave});
        return c.curve({-half * 0.92, eave}, {-half, eave - 20})
            .curve({-half * 0.74, eave - rise * 0.3}, {-inner, ridge})
            .close();
    };
    outline().outlined(Brush::linear({0, ridge}, {0, eave}, {color.dark(0.25), color, color.light(0.18)}),
                       color.dark(0.7), 2);
    {
        // The clip ends with this scope. Inside it the tile lines may overrun the curved edge; the
        // ridge beam has to come afterwards, because its ends rise above the outline.
        const Canvas::Scope scope(c);
        outline().clip();
        // A step of 13 / half sets the ribs 13 apart at the eave, closing up to 0.64 of that,
        // about 8, at the ridge.
        for (double u = -1; u <= 1; u += 13 / half)
            c.move({u * inner, ridge}).curve({u * half * 0.72, eave - rise * 0.35}, {u * half, eave});
        c.stroke(color.dark(0.5).alpha(0.55), 2.5);
        for (double y = ridge + 14; y < eave; y += 15) c.move({-half, y}).line({half, y});
        c.stroke(color.light(0.5).alpha(0.16), 1.2);
    }
    for (const auto& [shade, width] : {std::pair{color.dark(0.7), 11.0}, {color.light(0.3), 7.0}}) {
        c.move({-inner - 14, ridge - 14}).curve({-inner - 6, ridge}, {-inner + 14, ridge}).line({inner - 14, ridge});
        c.curve({inner + 6, ridge}, {inner + 14, ridge - 14}).stroke(shade, width);
    }
}

// Paints from back to front, with the origin at the middle of the foot. The roof comes after the
// wall and the pillars because its eave, at -114, hangs over their upper ends at -128.
void building(Canvas& c, double half, Color tiles) {
    constexpr double WALL = 128;
    c.rect({-half - 6, -110, 2 * half + 44, 126}, 22).fill(BLACK.alpha(0.2));
    shaded(c.rect({-half - 12, -20, 2 * half + 24, 24}, 3), {-half, -20, 2 * half, 24}, STONE.light(0.15));
    const Box wall{-half, -WALL, 2 * half, WALL - 16};
    c.rect(wall).outlined(Brush::vertical(wall, {PARCHMENT.dark(0.5), PARCHMENT.dark(0.05), PARCHMENT}), BARK.dark(0.5),
                          1.2);
    for (const double side : {-1.0, 1.0}) {
        const Box window = around({side * (half + 36) / 2, -66}, 21);
        c.rect(window, 3).outlined(rgb(0xf8dc98), BARK, 3);
        for (const double u : {0.25, 0.5, 0.75})
            c.move(window.at(u, 0)).line(window.at(u, 1)).move(window.at(0, u)).line(window.at(1, u));
        c.stroke(BARK, 1.6);
        shaded(c.rect({side * 14 - 14, -98, 28, 82}), {-28, -98, 56, 82}, BARK);
        c.circle({side * 6, -54}, 2.5).fill(GOLD);
        for (const double x : {36.0, half - 4})
            shaded(c.rect({side * x - 6, -WALL, 12, WALL - 14}, 2), {side * x - 6, -WALL, 12, WALL}, LACQUER);
    }
    for (const double step : {0.0, 1.0})
        shaded(c.rect({-40 - step * 8, -14 + step * 11, 80 + step * 16, 11}, 2), {-48, -14, 96, 24}, STONE.light(0.3));
    roof(c, half + 42, 14 - WALL, 112, tiles);
    for (const double side : {-1.0, 1.0}) paperLantern(c, {side * (half + 16), -92});
}

void house(Canvas& c, Dice& dice) {
    building(c, 120, rgb(0x4f6f84).mix(rgb(0x3f8070), dice.roll()));
}

// The upper wall ends at -212, below the lower ridge at -226, and so hides the middle of that
// ridge. The upper roof, with its eave at -252, then covers the top 16 of this wall. The painting
// order has to stay as it is.
void hallRoofedWith(Canvas& c, Color tiles) {
    building(c, 190, tiles);
    shaded(c.rect({-116, -268, 232, 56}), {-116, -268, 232, 56}, LACQUER);
    c.rect({-40, -244, 80, 26}, 3).outlined(INK, GOLD, 2);
    for (const double x : {-20.0, 0.0, 20.0}) c.star({x, -231}, 7, 3, 4).fill(GOLD);
    roof(c, 165, -252, 78, tiles);
}

void hall(Canvas& c, Dice&) {
    hallRoofedWith(c, rgb(0x34806c));
}

/// A guild's hall, under the golden tiles that set it apart from the town's halls and from the jade of its plates.
void guildHall(Canvas& c, Dice&) {
    hallRoofedWith(c, rgb(0xc8963a));
}

/// A city gate: a battered brick wall with its battlements and arch, and the gate tower standing on it.
void gate(Canvas& c, Dice&) {
    constexpr double FOOT = 230, TOP = 214, HEIGHT = 150, MERLON = 24;
    constexpr Color BRICK = rgb(0x8c8373);
    c.polygon({{-FOOT, 0}, {FOOT, 0}, {TOP, -HEIGHT}, {-TOP, -HEIGHT}});
    shaded(c, {-FOOT, -HEIGHT, 2 * FOOT, HEIGHT}, BRICK);
    // The courses shorten by 0.1 per unit of height, close to the wall's slope of 16 in 150, and
    // so stay inside its sides: at y = -128 they reach 214.9 where the wall reaches about 216.3.
    for (double y = -HEIGHT + 22; y < 0; y += 22) c.move({-FOOT * 0.99 - y * 0.1, y}).line({FOOT * 0.99 + y * 0.1, y});
    c.stroke(BRICK.dark(0.45).alpha(0.5), 1.5);
    for (double x = -TOP; x + MERLON <= TOP; x += 2 * MERLON) c.rect({x, -HEIGHT - 20, MERLON, 22}, 2);
    shaded(c, {-TOP, -HEIGHT - 20, 2 * TOP, 22}, BRICK.light(0.1));
    // With y down, the arc from PI to TURN passes over the top. Painting the opening of half-width
    // 44 over the stone one of 54 leaves a rim 10 thick.
    const auto arch = [&](double half, double spring) -> Canvas& {
        return c.move({-half, 0}).line({-half, spring}).arc({0, spring}, half, PI, TURN).line({half, 0}).close();
    };
    arch(54, -78).fill(STONE.light(0.2));
    arch(44, -78).fill(Brush::vertical({-44, -122, 88, 122}, {INK, INK.light(0.25)}));
    const Canvas::Scope scope(c);
    building(c.translate({0, -HEIGHT - 10}), 104, rgb(0x4f6f84));
}

/// A pagoda of five storeys, each narrower under its own eaves, crowned by a golden spire.
void pagoda(Canvas& c, Dice&) {
    constexpr int STOREYS = 5;
    constexpr double BASE = 18, STOREY = 70, WIDEST = 100, NARROWING = 14;
    constexpr Color TILES = rgb(0x34806c);
    shaded(c.rect({-WIDEST - 22, -BASE, 2 * WIDEST + 44, BASE}, 3), {-WIDEST - 22, -BASE, 2 * WIDEST + 44, BASE},
           STONE.light(0.15));
    double top = -BASE;
    // Storeys go from the ground up, with half-widths 100, 86, 72, 58 and 44. Each ridge lies 30
    // above its own wall, and the next wall, painted later, hides the middle of it.
    for (int storey = 0; storey < STOREYS; ++storey) {
        const double half = WIDEST - storey * NARROWING;
        top -= STOREY;
        const Box wall{-half, top, 2 * half, STOREY};
        c.rect(wall).outlined(Brush::vertical(wall, {PARCHMENT.dark(0.5), PARCHMENT}), BARK.dark(0.5), 1.2);
        for (const double side : {-1.0, 1.0}) c.rect({side * (half - 8) - 6, top, 12, STOREY}, 2);
        shaded(c, wall, LACQUER);
        c.rect({-14, top + 24, 28, STOREY - 24}, 3).outlined(rgb(0xf8dc98), BARK, 3);
        roof(c, half + 40, top + 14, 44, TILES);
    }
    const double spire = top - 30;
    c.move({0, spire}).line({0, spire - 78}).stroke(GOLD.dark(0.3), 7);
    for (int ring = 0; ring < 3; ++ring) c.ellipse({0, spire - 18 - ring * 16}, 13 - ring * 3, 4);
    c.outlined(GOLD, GOLD.dark(0.5), 1);
    c.circle({0, spire - 84}, 9).outlined(GOLD.light(0.3), GOLD.dark(0.5), 1);
}

void lantern(Canvas& c, Dice&) {
    groundShadow(c, 18);
    shaded(c.rect({-11, -10, 22, 14}, 3), {-11, -10, 22, 14}, STONE);
    shaded(c.rect({-3.5, -116, 7, 108}, 2).rect({-10, -112, 42, 6}, 2), {-4, -116, 30, 108}, LACQUER.dark(0.2));
    paperLantern(c, {24, -86});
}

void stall(Canvas& c, Dice& dice) {
    const Color cloth = LACQUER.mix(rgb(0xe09030), dice.roll());
    groundShadow(c, 76);
    shaded(c.rect({-60, -110, 6, 100}).rect({54, -110, 6, 100}).rect({-64, -42, 128, 44}, 3), {-64, -60, 128, 60},
           BARK.light(0.15));
    // Two rows of seven, the second 9 lower and painted later, in front. The remainder by 7 is the
    // column, so both rows change colour after the third.
    for (int i = 0; i < 14; ++i) {
        const Point at{-48.0 + i % 7 * 16, -48.0 + (i >= 7 ? 9 : 0)};
        shaded(c.circle(at, 7), around(at, 7), i % 7 < 3 ? rgb(0xf08040) : rgb(0x90c050));
    }
    for (int i = 0; i < 7; ++i) {
        const double x = -77 + i * 22;
        c.move({x * 0.8, -138}).line({(x + 22) * 0.8, -138}).line({x + 22, -96}).curve({x + 11, -80}, {x, -96}).close();
        shaded(c, {x, -138, 22, 50}, i % 2 ? PARCHMENT : cloth);
    }
}

void reeds(Canvas& c, Dice& dice) {
    for (int i = 0; i < 16; ++i) {
        const double x = dice.roll(-34, 34), y = dice.roll(-8, 8);
        const Point tip{x * 1.5, y - dice.roll(36, 66)};
        c.move({x - 3, y}).curve({x, y - 30}, tip).curve({x + 5, y - 28}, {x + 3, y});
        c.outlined(rgb(0x4c8a44).light(dice.roll(0, 0.3)), rgb(0x2c5430), 0.6);
    }
}

}  // namespace

const PropKind& propNamed(std::string_view name) {
    constexpr Box TRUNK{-28, -28, 56, 48}, CROWN{-66, -170, 132, 150}, POST{-20, -24, 40, 40};
    // Static, so that the reference handed out stays valid: readStep keeps its address in each
    // Prop.
    static const Names<PropKind> PROPS{
        {"tree", {tree, TRUNK, CROWN}},
        {"blossom", {blossom, TRUNK, CROWN}},
        {"pine", {pine, TRUNK, {-44, -170, 88, 150}}},
        {"bush", {bush, {-32, -36, 64, 48}, {}}},
        {"rock", {rock, {-48, -48, 96, 64}, {}}},
        {"rubble", {rubble, {-44, -44, 88, 56}, {}}},
        {"crag", {crag, {-60, -70, 120, 90}, {-44, -130, 88, 60}}},
        {"crystal", {crystal, {-32, -36, 64, 52}, {-24, -90, 48, 54}}},
        {"house", {house, {-140, -150, 280, 165}, {-130, -235, 260, 85}}},
        {"hall", {hall, {-210, -200, 420, 215}, {-170, -335, 340, 135}}},
        {"lantern", {lantern, POST, {}}},
        {"stall", {stall, {-72, -64, 144, 76}, {-72, -138, 144, 74}}},
        {"reeds", {reeds, {}, {}}},
    };
    return named(PROPS, name, "step");
}

// Fits a landmark into the box, or returns false with nothing painted when the name is not in its
// own table. The "hall" here is the golden-roofed one, not the prop of that name.
bool drawLandmark(Canvas& canvas, std::string_view name, Box box) {
    struct Landmark {
        void (*draw)(Canvas&, Dice&);
        Box extent;  ///< round the foot
    };
    static const Names<Landmark> LANDMARKS{
        {"hall", {guildHall, {-240, -352, 480, 370}}},
        {"gate", {gate, {-242, -412, 484, 416}}},
        {"pagoda", {pagoda, {-150, -496, 300, 500}}},
    };
    const auto found = LANDMARKS.find(name);
    if (found == LANDMARKS.end()) return false;
    const Landmark* landmark = &found->second;
    // The smaller ratio keeps the whole extent inside the box: a pagoda of 300x500 in a box of
    // 150x300 gets 0.5 from the width, though the height would allow 0.6.
    const double scale = std::min(box.w / landmark->extent.w, box.h / landmark->extent.h);
    const Canvas::Scope scope(canvas);
    canvas.translate(box.center()).scale(scale, scale).translate(landmark->extent.center() * -1);
    // The signature asks for dice, but none of the three landmarks rolls them, so the seed does
    // not affect the picture.
    Dice dice(0);
    landmark->draw(canvas, dice);
    return true;
}

}  // namespace art
