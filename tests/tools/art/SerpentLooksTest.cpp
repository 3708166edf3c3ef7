#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"
#include "platform/base/Files.h"

namespace {

using namespace artSample;

// A creature that its name calls a snake or a dragon is drawn long, as one: not as a horse, a goat or a girl.
TEST(SerpentLooks, SnakesAndDragonsAreDrawnAsSerpents) {
    const auto recipes = allRecipes();
    const std::regex serpentName("蛇|蟒|蛟|龙");
    int checked = 0;
    const auto expectSerpent = [&](const nlohmann::json& row, const char* figureKey) {
        const std::string name = row.at("name");
        if (!std::regex_search(name, serpentName) || !row.contains(figureKey)) return;
        ++checked;
        EXPECT_EQ(figureOf(recipes, row.at(figureKey)).kind(), "serpent") << name;
    };
    for (const auto& monster : rowsOf("monster.json")) expectSerpent(monster, "res_id");
    for (const auto& pet : rowsOf("pet_cfg.json")) expectSerpent(pet, "dress");
    EXPECT_GE(checked, 10);
}

// A serpent of many heads looks out of its portrait, the head that lists and boss panels show, with all its heads in
// sight: not turned aside, where they stand one behind another as a fan of necks.
TEST(SerpentLooks, AManyHeadedSerpentFacesTheViewerInItsPortrait) {
    const auto recipes = allRecipes();
    int checked = 0;
    for (const auto& monster : rowsOf("monster.json")) {
        if (!monster.contains("headid")) continue;
        const art::Layer& figure = figureOf(recipes, monster.at("res_id"));
        if (figure.kind() != "serpent" || figure.integer("heads", 1) == 1) continue;
        ++checked;
        const std::string head = "icons/avatar/" + std::to_string(monster.at("headid").get<int>()) + ".png";
        EXPECT_EQ(modelDrawnBy(recipes, head), std::to_string(monster.at("res_id").get<int>())) << head;
        for (const art::Layer& layer : recipes.at(head).layers) {
            if (layer.kind() == "model") {
                EXPECT_EQ(layer.integer("facing", 4), 5) << head;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// A dragon's throat and belly are paler than its scales, as the world's dragons are: seen from the front, a throat
// darker than the scales reads as a bib.
TEST(SerpentLooks, ADragonsThroatIsPalerThanItsScales) {
    const auto brightness = [](art::Color c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
    int checked = 0;
    for (const auto& [name, recipe] : allRecipes()) {
        const art::Layer& figure = recipe.layers.front();
        if (!name.starts_with("model/") || figure.kind() != "serpent" || !figure.flag("dragon")) continue;
        ++checked;
        const art::Color scales = art::parseColor(figure.word(0, "green"));
        const art::Color throat =
            figure.has("belly") ? figure.color("belly", "") : figure.color("trim", "cream").light(0.35);
        EXPECT_GT(brightness(throat), brightness(scales)) << name;
    }
    EXPECT_GE(checked, 5);
}

// Each dragon god is a figure of its own, and its head, its card's icon and its showcase are drawn from it.
TEST(SerpentLooks, GodDragonsHaveFiguresOfTheirOwnInEveryPicture) {
    const auto recipes = allRecipes();
    std::set<std::string> looks;
    for (const auto& pet : nlohmann::json::parse(readFile((CONTENT / "tables/godPet/pet_cfg.json").string()).value())) {
        const std::string name = pet.at("name");
        if (name != "烛龙" && name != "应龙") continue;
        const int dress = pet.at("dress");
        EXPECT_EQ(pet.at("head"), dress) << name;
        const art::Layer& figure = figureOf(recipes, dress);
        looks.insert(figure.word(0) + " " + figure.text("wings"));
        const int showcase = pet.at("model").front();
        const std::string stem = std::to_string(showcase);
        EXPECT_EQ(modelDrawnBy(recipes, "effect/" + stem + "/" + stem + ".csprite"), std::to_string(dress))
            << name << "'s showcase";
        EXPECT_EQ(modelDrawnBy(recipes, "icons/avatar/" + std::to_string(dress) + ".png"), std::to_string(dress))
            << name << "'s head";
        EXPECT_EQ(modelDrawnBy(recipes, "icons/items/" + std::to_string(pet.at("item_id").get<int>()) + ".png"),
                  std::to_string(dress))
            << name << "'s card";
    }
    EXPECT_EQ(looks.size(), 2U) << "the two dragon gods look alike";
}

/// A dragon in green scales with a blue trim and throat, colours that no mouth, fang or antler shares, seen from a
/// side.
art::Canvas paintDragon(int facing, bool portrait) {
    const auto recipe = art::parseRecipes(
        fmt::format(
            "p.png  serpent #30a040 trim=#3050c0 belly=#a0c8f0 eyes=yellow dragon=1 200x200 facing={} portrait={}",
            facing, portrait ? 1 : 0),
        "f");
    return art::paintRecipe(recipe.front(), 0);
}

struct Rgb {
    int alpha, red, green, blue;

    explicit Rgb(std::uint32_t pixel)
        : alpha(static_cast<int>(pixel >> 24)),
          red((pixel >> 16) & 0xff),
          green((pixel >> 8) & 0xff),
          blue(pixel & 0xff) {}
    bool solid() const { return alpha >= 250; }
    bool mouth() const { return solid() && red > green + 60 && red > blue + 60; }
    bool fang() const { return solid() && std::min({red, green, blue}) > 200; }
    /// The ivory of antlers and of tusks.
    bool ivory() const { return solid() && red > 170 && green > 140 && blue < red - 40; }
    /// The pale blue of the throat.
    bool throat() const { return solid() && blue > 170 && red > 120 && red < blue - 20; }
};

Rgb at(const art::Canvas& canvas, int x, int y) {
    return Rgb(canvas.pixels()[static_cast<std::size_t>(y * canvas.width() + x)]);
}

// A dragon that faces the viewer shows a dragon's face: jaws hung open on a red mouth with white fangs under its
// snout, not the small closed face of a deer under antlers.
TEST(SerpentLooks, ADragonFacingTheViewerShowsItsOpenJawsAndFangs) {
    const art::Canvas face = paintDragon(5, true);
    int mouth = 0;
    int fangs = 0;
    for (const std::uint32_t pixel : face.pixels()) {
        mouth += Rgb(pixel).mouth();
        fangs += Rgb(pixel).fang();
    }
    EXPECT_GT(mouth, 75) << "pixels of the open mouth";
    EXPECT_GT(fangs, 60) << "pixels of the fangs";
}

// Seen from the front, nothing of the antlers' ivory hangs beside the mouth, where pale whiskers drooping from the lip
// read as a walrus's tusks: from the top of the mouth down, only the fangs are pale.
TEST(SerpentLooks, NoTusksHangBesideADragonsMouth) {
    for (const bool portrait : {true, false}) {
        const art::Canvas face = paintDragon(5, portrait);
        int mouthTop = face.height();
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (at(face, x, y).mouth()) mouthTop = std::min(mouthTop, y);
        int ivory = 0;
        for (int y = mouthTop; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) ivory += at(face, x, y).ivory();
        EXPECT_EQ(ivory, 0) << (portrait ? "portrait" : "figure");
    }
}

// Seen from the side, the jaws stand apart: a long pale lower jaw hangs below the snout, and the red of the mouth
// shows as a wedge between them with its fangs, not as a round red ball under the nose.
TEST(SerpentLooks, ADragonSeenFromTheSideOpensItsJaws) {
    const art::Canvas side = paintDragon(3, true);
    int mouth = 0, fangs = 0, left = side.width(), right = 0, top = side.height(), bottom = 0, jaw = 0;
    for (int y = 0; y < side.height(); ++y) {
        for (int x = 0; x < side.width(); ++x) {
            const Rgb pixel = at(side, x, y);
            fangs += pixel.fang();
            if (!pixel.mouth()) continue;
            ++mouth;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    for (int x = left; x <= right; ++x) {
        for (int y = bottom; y < side.height(); ++y)
            if (at(side, x, y).throat()) {
                ++jaw;
                break;
            }
    }
    const int width = right - left + 1;
    EXPECT_GT(mouth, 150) << "pixels of the open mouth";
    EXPECT_GT(width, bottom - top + 1) << "the mouth is as tall as it is long";
    EXPECT_GT(jaw, width / 2) << "columns of the mouth with the pale jaw under them";
    EXPECT_GT(fangs, 60) << "pixels of the fangs";
}

// The heads of a many-headed serpent fan out on necks of their own, wider than the coils they rise from, so that the
// crown reads as so many snakes: heads packed shoulder to shoulder over a mound read as a head of broccoli.
TEST(SerpentLooks, AManyHeadedSerpentsHeadsFanOutWiderThanItsCoils) {
    const auto recipe = art::parseRecipes("h.png  serpent #3f7a3e heads=9 girth=18 240x240 facing=5", "f").front();
    const art::Canvas canvas = art::paintRecipe(recipe, 0);
    const art::Box ink = canvas.inkBox();
    ASSERT_GT(ink.h, 0);
    // The widest row of solid ink between two heights of the figure, as shares of its height from the top.
    const auto widthBetween = [&](double from, double to) {
        constexpr std::uint32_t SOLID = 160;
        const auto pixels = canvas.pixels();
        int widest = 0;
        for (int y = static_cast<int>(ink.y + ink.h * from); y < static_cast<int>(ink.y + ink.h * to); ++y) {
            int left = canvas.width(), right = -1;
            for (int x = 0; x < canvas.width(); ++x) {
                if (pixels[y * canvas.width() + x] >> 24 < SOLID) continue;
                left = std::min(left, x);
                right = x;
            }
            widest = std::max(widest, right - left + 1);
        }
        return widest;
    };
    const int crown = widthBetween(0, 0.4), coils = widthBetween(0.75, 1);
    EXPECT_GT(crown, coils * 1.75) << "the heads span " << crown << ", the coils " << coils;
}

}  // namespace
