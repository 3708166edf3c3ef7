#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace {

// A companion is drawn twice: in the world by its dress, and in the windows that show its figure (its card, a draw's
// featured girl) by the model of its row. The model must be drawn from that same dress.
TEST(PetLooks, EachCompanionsModelIsDrawnFromItsDress) {
    const std::filesystem::path content = VELMIRA_CONTENT_DIR;
    std::map<int, std::string> modelDresses;
    for (const auto& entry : std::filesystem::directory_iterator(content / "art")) {
        if (entry.path().extension() != ".art") continue;
        const std::string file = entry.path().filename().string();
        for (const art::Recipe& recipe : art::parseRecipes(readFile(entry.path().string()).value(), file)) {
            const art::Layer& figure = recipe.layers.front();
            int model = 0;
            if (figure.kind() == "model" && std::sscanf(recipe.name.c_str(), "effect/%d/", &model) == 1)
                modelDresses.emplace(model, figure.word(0));
        }
    }
    int checked = 0;
    for (const auto& folder : std::filesystem::directory_iterator(content / "tables")) {
        const auto file = folder.path() / "pet_cfg.json";
        if (!std::filesystem::exists(file)) continue;
        for (const auto& pet : nlohmann::json::parse(readFile(file.string()).value())) {
            if (!pet.contains("model") || pet.at("model").empty()) continue;
            const int model = pet.at("model").front();
            const auto drawn = modelDresses.find(model);
            if (drawn == modelDresses.end()) continue;
            ++checked;
            EXPECT_EQ(drawn->second, std::to_string(pet.at("dress").get<int>()))
                << pet.at("name").get<std::string>() << " (" << pet.at("id").get<int>() << ") of "
                << folder.path().filename().string() << ": its model " << model;
        }
    }
    EXPECT_GT(checked, 0);
}

// Every companion has a name of its own, and those a player gains along the way (by the story, by his level, in the pet
// dungeon), which the task trace and the pet list show beside the ones he has, a face of its own too.
TEST(PetLooks, NoTwoCompanionsShareANameNorTwoOfTheRoadAFace) {
    constexpr int FREE_GIFT = 0;
    const std::filesystem::path tables = std::filesystem::path(VELMIRA_CONTENT_DIR) / "tables";
    std::map<std::string, int> names;
    std::map<int, int> faces;
    for (const auto& folder : std::filesystem::directory_iterator(tables)) {
        const auto file = folder.path() / "pet_cfg.json";
        if (!std::filesystem::exists(file)) continue;
        for (const auto& pet : nlohmann::json::parse(readFile(file.string()).value())) {
            const int id = pet.at("id");
            const auto [named, isNewName] = names.emplace(pet.at("name"), id);
            EXPECT_TRUE(isNewName) << id << " and " << named->second << " are both " << named->first;
            if (pet.value("map_condition", FREE_GIFT) == FREE_GIFT) continue;
            const auto [faced, isNewFace] = faces.emplace(pet.at("head"), id);
            EXPECT_TRUE(isNewFace) << id << " and " << faced->second << " of the road share the face " << faced->first;
        }
    }
    EXPECT_GT(faces.size(), 10U);
}

}  // namespace
