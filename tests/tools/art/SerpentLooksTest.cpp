#include <algorithm>
#include <cstdint>
#include <regex>
#include <set>
#include <string>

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

// A dragon that faces the viewer shows a dragon's face: jaws hung open on a red mouth with white fangs under its
// snout, not the small closed face of a deer under antlers. Drawn here in colours that no mouth or fang shares.
TEST(SerpentLooks, ADragonFacingTheViewerShowsItsOpenJawsAndFangs) {
    const auto recipe = art::parseRecipes(
        "p.png  serpent #30a040 trim=#3050c0 belly=#a0c8f0 eyes=yellow dragon=1 200x200 facing=5 portrait=1", "f");
    const art::Canvas face = art::paintRecipe(recipe.front(), 0);
    int mouth = 0;
    int fangs = 0;
    for (const std::uint32_t pixel : face.pixels()) {
        const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
                  blue = pixel & 0xff;
        if (alpha < 250) continue;
        if (red > green + 60 && red > blue + 60) ++mouth;
        if (std::min({red, green, blue}) > 200) ++fangs;
    }
    EXPECT_GT(mouth, 75) << "pixels of the open mouth";
    EXPECT_GT(fangs, 60) << "pixels of the fangs";
}

}  // namespace
