// Paints a map: the ground pixel by pixel, then small growth, bridges, and the props from back to front.
#include <array>
#include <map>

#include "art/map/Terrain.h"

namespace art {
namespace {

/// 1 inside an area and 0 outside, blended over `softness` pixels.
double coverage(double distance, double softness) {
    // Distances are negative inside. With a softness of 4, a distance of -2 gives 1, the edge
    // itself 0.5, and 2 gives 0.
    return clamp01(0.5 - distance / softness);
}

Color pavingAt(const Terrain& terrain, int x, int y, double edge) {
    constexpr int SLAB_WIDTH = 64, SLAB_HEIGHT = 36;
    const Color stone = terrain.theme->paving;
    // The outer 14 pixels are a kerb: a light band from 3 to 12 pixels in, between two dark lines.
    if (edge > -14) return edge > -3 || edge < -12 ? stone.dark(0.35) : stone.light(0.22);
    const int row = y / SLAB_HEIGHT, shifted = x + row % 2 * SLAB_WIDTH / 2;
    const int u = shifted % SLAB_WIDTH, v = y % SLAB_HEIGHT;
    if (u < 2 || v < 2) return stone.dark(0.26);
    // The seed comes from the slab's row and column, so all pixels of a slab get one shade: row 2,
    // slab 5 seeds 2005. Seeds stay distinct between rows up to 1000 slabs across.
    return stone.dark(Dice(row * 1000 + shifted / SLAB_WIDTH).roll(0, 0.1)).light(u < 4 || v < 4 ? 0.18 : 0);
}

// Layers go from the ground up, and water comes last so that it covers roads and plazas. Each
// limit lies where its layer has already faded to nothing; a lower one would cut a hard edge, as
// the road's shading reaches 0 just at 14.
Color groundAt(const Terrain& terrain, const Field& patches, int x, int y) {
    const MapTheme& theme = *terrain.theme;
    const Point p{x + 0.5, y + 0.5};
    const double patch = patches.at(p);
    Color color = theme.ground.dark(0.1).mix(theme.patches, ramp(patch, 0.25, 0.8));
    if (const double wild = terrain.land.at(p); wild > -70) color = color.mix(theme.wilds, ramp(wild, -70, 70));
    if (const double road = terrain.road.at(p); road < 14) {
        color = color.dark(0.1 * coverage(road - 7, 14))
                    .mix(theme.road.dark(0.18 * patch + 0.1 * ramp(road, -16, 0)), coverage(road, 5));
    }
    if (const double plaza = terrain.plaza.at(p); plaza < 1) {
        color = color.mix(pavingAt(terrain, x, y, plaza).dark(0.12 * patch), coverage(plaza, 1.5));
    }
    if (const double wet = terrain.wetness(p); wet < 34) {
        color = color.mix(theme.shore.dark(0.22 * ramp(wet, 14, 0)), coverage(wet - 26, 12));
        // The noise shifts the apparent depth, so the deep water's outline wanders: a patch of 0.7
        // counts as 10 pixels deeper.
        const Color water = theme.shallows.mix(theme.depths, ramp(-wet + 50 * (patch - 0.5), 10, 150));
        const double foam =
            coverage(std::abs(wet + 3) - 1.5, 3) + 0.35 * coverage(std::abs(wet + 14 + 14 * patch) - 1, 3);
        color = color.mix(water.light(0.6 * foam), coverage(wet, 2));
    }
    return color;
}

void paintGround(Canvas& canvas, const Terrain& terrain) {
    Field patches(terrain.width, terrain.height);
    patches.fillWithNoise(300);
    auto* pixel = canvas.pixels().data();
    for (int y = 0; y < terrain.height; ++y) {
        for (int x = 0; x < terrain.width; ++x) {
            *pixel++ = opaquePixel(groundAt(terrain, patches, x, y));
        }
    }
}

/// Calls back for one random point in each square of a lattice.
template <class Visit>
void scatter(const Terrain& terrain, double spacing, Dice& dice, Visit visit) {
    // The lattice overruns the left and bottom edges, so that things rooted outside can still
    // reach into the picture. Rows lie 0.75 of the spacing apart but points stray by at most 0.6,
    // which keeps the rows from mixing.
    for (double y = 0; y < terrain.height + 2 * spacing; y += spacing * 0.75) {
        for (double x = -spacing; x < terrain.width; x += spacing)
            visit(Point{x + dice.roll(0, spacing), y + dice.roll(0, spacing * 0.6)});
    }
}

void paintDetail(Canvas& c, const Terrain& terrain, Point p, Dice& dice) {
    const MapTheme& theme = *terrain.theme;
    // Both are drawn before any test, even for points left bare. The same dice later place the
    // border and pick the variants, so one more or one fewer draw here changes those too.
    const double size = dice.roll(0.7, 1.3), luck = dice.roll();
    if (terrain.wetness(p) < -30) {
        if (luck < 0.4)
            c.move(p)
                .curve(p + Point{8, 4} * size, p + Point{16, 0} * size)
                .curve(p + Point{24, 4} * size, p + Point{32, 0} * size)
                .stroke(WHITE.alpha(0.28), 1.6);
    } else if (terrain.wetness(p) < 34 || terrain.plaza.at(p) < 12 || terrain.land.at(p) > 60) {
        return;
    } else if (terrain.road.at(p) < 4 || !theme.flowers) {
        if (luck < 0.45)
            c.ellipse(p + Point{1, 1.5}, 4.5 * size, 3 * size)
                .fill(BLACK.alpha(0.16))
                .ellipse(p, 4 * size, 2.6 * size)
                .fill(theme.road.light(0.2));
    } else if (luck < 0.5 && noise(p.x / 230, p.y / 230) > 0.68) {
        const Color petal = std::array{WHITE, rgb(0xffe070), rgb(0xf8a8c8), rgb(0xb8b0f8)}[dice.pick(4)];
        for (const Point offset : {Point{0, 0}, {11, 5}, {-7, 9}})
            c.star(p + offset * size, 4.4, 2.6, 5).fill(petal).circle(p + offset * size, 1.4).fill(GOLD);
    } else {
        for (const double lean : {-5.0, 0.5, 6.0})
            c.move(p + Point{lean * 0.4, 0})
                .curve(p + Point{lean * 0.4, -6}, p + Point{lean, std::abs(lean) * 0.6 - 11} * size);
        // The loop only gathers three blades into one path, which this single stroke paints.
        c.stroke(luck < 0.7 ? theme.ground.dark(0.28).alpha(0.6) : theme.patches.light(0.3).alpha(0.7), 1.5);
    }
}

void paintBridge(Canvas& c, Box deck) {
    constexpr Color PLANK = rgb(0xb08a58), RAIL = rgb(0xa8392f);
    // The fixed seed gives the planks the same shades in every bake.
    Dice dice(1);
    c.rect({deck.x + 16, deck.y + 20, deck.w - 24, deck.h + 6}, 10).fill(BLACK.alpha(0.25));
    for (double x = deck.x; x < deck.right(); x += 20)
        c.rect({x, deck.y, 19, deck.h}, 2).outlined(PLANK.dark(dice.roll(0, 0.2)), PLANK.dark(0.6), 1);
    for (const double y : {deck.y, deck.bottom() + 8}) {
        c.rect({deck.x, y - 24, deck.w, 6}, 2).rect({deck.x, y - 8, deck.w, 6}, 2).outlined(RAIL, RAIL.dark(0.6), 1);
        for (int i = 0; i <= 6; ++i) {
            const double x = deck.x + deck.w * i / 6;
            c.rect({x - 5, y - 32, 10, 34}, 2)
                .outlined(RAIL.light(0.1), RAIL.dark(0.6), 1)
                .circle({x, y - 34}, 5)
                .outlined(GOLD, GOLD.dark(0.6), 1);
        }
    }
}

/// The thicket or rocks that show where the land ends.
std::vector<Prop> borderProps(const Terrain& terrain, Dice& dice) {
    std::vector<Prop> props;
    const auto& kinds = terrain.theme->border;
    scatter(terrain, 96, dice, [&](Point p) {
        if (terrain.land.at(p) < 14 || terrain.wetness(p) < 30 || terrain.road.at(p) < 20) return;
        // Only what is low may stand just below the land, since figures are drawn over the map.
        const bool overhangs = terrain.land.at(p - Point{0, 130}) < 10 || terrain.land.at(p - Point{0, 70}) < 10;
        // Drawn even where the low kind is used instead, so the dice advance equally either way.
        // The border list must not be empty.
        const auto tall = kinds[dice.pick(static_cast<int>(kinds.size()))];
        // For a foot at y 500, the land is probed at 430 and 370; if either lies on land or within
        // 10 pixels of it, the low kind stands here.
        props.push_back({&propNamed(overhangs ? terrain.theme->lowBorder : tall), p});
    });
    return props;
}

/// Draws each kind of prop in a few variants once, and stamps those.
class PropStamps {
public:
    void stamp(Canvas& canvas, const Prop& prop, int variant) {
        auto found = _stamps.find({prop.kind, variant});
        if (found == _stamps.end()) {
            constexpr Point FOOT{280, 380};
            // The foot leaves room for 380 pixels above it, 80 below and 280 to either side; a
            // prop must be drawn within that.
            Canvas roomy(560, 460);
            // Seeded by the variant alone, so a stamp looks the same whichever prop asks for it
            // first.
            Dice dice(variant);
            prop.kind->draw(roomy.translate(FOOT), dice);
            const Box ink = roomy.inkBox();
            // The offset from the foot to the cropped picture's corner is kept with it: ink that
            // starts at 200,100 gives -80,-280.
            found = _stamps.try_emplace({prop.kind, variant}, roomy.cropped(ink), ink.at(0, 0) - FOOT).first;
        }
        canvas.draw(found->second.first,
                    Point{std::round(prop.foot.x), std::round(prop.foot.y)} + found->second.second);
    }

private:
    // Keyed by the kind's address, so the kinds must stay in place while the stamps are in use.
    std::map<std::pair<const PropKind*, int>, std::pair<Canvas, Point>> _stamps;
};

}  // namespace

Canvas paintTerrain(const Terrain& terrain) {
    constexpr int VARIANTS = 6;
    Canvas canvas(terrain.width, terrain.height);
    // One seeded sequence runs through detail, border and variants in this order, so the same
    // terrain gives the same picture; swapping steps would change it.
    Dice dice(terrain.width);
    paintGround(canvas, terrain);
    scatter(terrain, 46, dice, [&](Point p) { paintDetail(canvas, terrain, p, dice); });
    for (const Box deck : terrain.bridges) paintBridge(canvas, deck);

    auto props = borderProps(terrain, dice);
    props.insert(props.end(), terrain.props.begin(), terrain.props.end());
    // Props with a lower foot are drawn later and cover those behind. The sort is not stable, so x
    // settles the order of props whose feet are level.
    std::ranges::sort(props, {}, [](const Prop& prop) { return std::pair{prop.foot.y, prop.foot.x}; });
    PropStamps stamps;
    for (const Prop& prop : props) stamps.stamp(canvas, prop, dice.pick(VARIANTS));
    return canvas;
}

}  // namespace art
