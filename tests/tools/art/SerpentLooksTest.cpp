#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ArtSample.h"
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

}  // namespace
