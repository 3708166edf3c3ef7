#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/figure/Sculptors.h"
#include "art/paint/Painter.h"
#include "platform/base/Files.h"

namespace {

using namespace artSample;

/// The smallest box that holds the picture's solid pixels, past the soft shadow under a figure.
art::Box solidBox(const art::Canvas& canvas) {
    constexpr std::uint32_t SOLID = 160;
    const auto pixels = canvas.pixels();
    int left = canvas.width(), top = canvas.height(), right = 0, bottom = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (pixels[y * canvas.width() + x] >> 24 < SOLID) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

// The territory war's carts are carts of the world, drawn the same in the field and in the window that exchanges
// them: the siege cart with its catapult, the armoured cart under its plates. No animal stands in for either, and no
// bow or shield of the emoji font is drawn over them.
TEST(WarLooks, TheWarCartsAreCartsInTheFieldAndInTheExchange) {
    const auto recipes = allRecipes();
    const auto tanks = rowsOf("territory_war_tank_config.json");
    ASSERT_FALSE(tanks.empty());
    for (const auto& tank : tanks) {
        const int type = tank.at("type");
        const int model = tank.at("scene_model");
        const art::Layer& figure = figureOf(recipes, model);
        EXPECT_EQ(figure.kind(), "cart") << tank.at("name").get<std::string>();
        EXPECT_EQ(figure.word(0), type == 1 ? "siege" : "armoured") << tank.at("name").get<std::string>();
        const std::string picture = "img_tank" + std::to_string(type) + ".png";
        EXPECT_EQ(modelDrawnBy(recipes, picture), std::to_string(model)) << picture;
        for (const art::Layer& layer : recipes.at(picture).layers)
            EXPECT_NE(layer.kind(), "emoji") << picture << " draws " << layer.word(0);
    }
    EXPECT_EQ(modelDrawnBy(recipes, "jpg/areaHelp04.jpg"), "2180") << "the guide's page on driving a cart";
}

// The war's arrow towers are towers of the world, whatever camp they serve, each camp's in its own colours: no blob
// with eyes. The scene shows a neutral tower's model, the enemy's one after it and the own camp's two after it.
TEST(WarLooks, TheArrowTowersAreTowersInTheColoursOfTheirCamp) {
    constexpr int TOWER = 12;
    const auto recipes = allRecipes();
    int checked = 0;
    for (const auto& monster : rowsOf("monster.json")) {
        if (monster.value("type", 0) != TOWER) continue;
        std::set<std::string> roofs;
        for (const int camp : {0, 1, 2}) {
            ++checked;
            const art::Layer& figure = figureOf(recipes, monster.at("res_id").get<int>() + camp);
            EXPECT_EQ(figure.kind(), "tower") << monster.at("name").get<std::string>() << " of camp " << camp;
            roofs.insert(figure.text("roof"));
        }
        EXPECT_EQ(roofs.size(), 3U) << monster.at("name").get<std::string>();
    }
    EXPECT_GE(checked, 3);
}

// Every building of the territory war, the camps' towers and banners and the totem between them, is drawn as what it
// is, in the field and in the head that shows when it is chosen: no swordsman stands in for a banner or a totem.
TEST(WarLooks, TheWarsBuildingsAreDrawnAsBuildingsInTheFieldAndTheirHeads) {
    const std::set<std::string> buildings{"tower", "standard"};
    const auto recipes = allRecipes();
    const auto rows = nlohmann::json::parse(readFile((CONTENT / "tables/areaWar/monster.json").string()).value());
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string name = row.at("name");
        const int model = row.at("res_id");
        EXPECT_TRUE(buildings.contains(figureOf(recipes, model).kind())) << name;
        EXPECT_EQ(modelDrawnBy(recipes, "icons/avatar/" + std::to_string(row.at("headid").get<int>()) + ".png"),
                  std::to_string(model))
            << name << "'s head";
    }
}

// A cart's portrait, the head of a player who drives one, shows the whole cart, its pennant and wheels uncut.
TEST(WarLooks, ACartsPortraitShowsItWhole) {
    constexpr double SIDE = 120, CLIP = 3;
    for (const std::string kind : {"siege", "armoured"}) {
        const auto recipe = art::parseRecipes("c.png  cart " + kind + " brown 120x120 portrait=1", "f").front();
        const art::Box ink = solidBox(art::paintRecipe(recipe, 0));
        EXPECT_GT(ink.x, CLIP + 1) << kind;
        EXPECT_GT(ink.y, CLIP + 1) << kind;
        EXPECT_LT(ink.right(), SIDE - CLIP - 1) << kind;
        EXPECT_LT(ink.y + ink.h, SIDE - CLIP - 1) << kind;
        EXPECT_GT(std::max(ink.w, ink.h), SIDE * 0.6) << kind;
    }
}

/// A stone block with a dark slit on its right-hand side, drawn from a direction.
art::Canvas slittedBlock(int facing, bool slit) {
    art::Rig rig(facing);
    rig.solid(art::block({-18, 0, -18}, {18, 60, 18}), art::rgb(0x9a9c94));
    if (slit) rig.patch({{{18.4, 24, 0}, 1.4}, {{18.4, 36, 0}, 1.4}}, art::INK, {1, 0, 0});
    art::Canvas canvas(100, 100);
    canvas.translate({50, 90});
    rig.draw(canvas, art::Piece::ALL);
    return canvas;
}

// The slits in the sides of an arrow tower, and whatever else is laid on a side, show only where that side can be
// seen: from the front or the back, a side is seen edge-on, and its slits would stand as dark strips down the
// tower's edges.
TEST(WarLooks, ATowersSideSlitsLeaveNoStripDownItsEdgesFromTheFront) {
    const auto same = [](const art::Canvas& a, const art::Canvas& b) {
        return std::ranges::equal(a.pixels(), b.pixels());
    };
    for (const int edgeOn : {1, 5})
        EXPECT_TRUE(same(slittedBlock(edgeOn, true), slittedBlock(edgeOn, false))) << edgeOn;
    for (const int seen : {3, 4}) EXPECT_FALSE(same(slittedBlock(seen, true), slittedBlock(seen, false))) << seen;
}

}  // namespace
