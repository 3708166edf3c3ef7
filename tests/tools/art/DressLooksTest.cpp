#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace {

// A dress is drawn twice: on the player in the world (its body model and hair model) and in every window that shows
// its figure (its showcase). Both must be the same robe, trim, hair and hair style.
class DressLooks : public testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"models.art", "character.art"}) {
            const std::string path = fmt::format("{}/art/{}", VELMIRA_CONTENT_DIR, file);
            for (art::Recipe& recipe : art::parseRecipes(readFile(path).value(), file))
                recipes.emplace(recipe.name, std::move(recipe));
        }
        dresses =
            nlohmann::json::parse(readFile(std::string(VELMIRA_CONTENT_DIR) + "/tables/character/dress.json").value());
    }

    const art::Layer& figure(const std::string& name) const {
        const auto found = recipes.find(name);
        if (found == recipes.end()) throw std::runtime_error("no recipe " + name);
        return found->second.layers.front();
    }

    std::map<std::string, art::Recipe> recipes;
    nlohmann::json dresses;
};

unsigned colorOf(const art::Layer& layer, const std::string& key) {
    return art::opaquePixel(layer.color(key, "none"));
}

TEST_F(DressLooks, TheWorldAndTheWindowsDrawADressAlike) {
    ASSERT_FALSE(dresses.empty());
    for (const auto& dress : dresses) {
        const int show = dress.at("show_id");
        const art::Layer& body = figure(fmt::format("model/{}", dress.at("res_id").get<int>()));
        const art::Layer& hair = figure(fmt::format("model/{}", dress.at("hair").get<int>()));
        const art::Layer& showcase = figure(fmt::format("effect/{0}/{0}.csprite", show));
        const std::string name = fmt::format("{} ({})", dress.at("name").get<std::string>(), dress.at("id").get<int>());
        EXPECT_EQ(body.kind(), showcase.kind()) << name;
        EXPECT_EQ(art::opaquePixel(art::parseColor(body.word(0))), art::opaquePixel(art::parseColor(showcase.word(0))))
            << name << ": the robe";
        EXPECT_EQ(colorOf(body, "trim"), colorOf(showcase, "trim")) << name << ": the trim";
        EXPECT_EQ(colorOf(body, "hair"), colorOf(showcase, "hair")) << name << ": the hair on the body";
        EXPECT_EQ(colorOf(hair, "hair"), colorOf(showcase, "hair")) << name << ": the hair model";
        EXPECT_EQ(hair.text("style"), showcase.text("style")) << name << ": the hair style";
        EXPECT_EQ(colorOf(hair, "trim"), colorOf(showcase, "trim")) << name << ": the hair's ornament";
    }
}

}  // namespace
