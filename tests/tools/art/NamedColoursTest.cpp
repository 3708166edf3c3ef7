/*
 * Checks colours as they are written in the art recipes, without painting a picture. Each test
 * maps names to an expected Named value, looks for those names in the JSON tables, and builds from
 * the matching row the names of the recipes to check. The colour text found in a recipe goes
 * through parseColor and hsvOf, and holds decides whether it falls in the range of the name. Rows
 * with unlisted names are skipped, so each test ends by comparing the names it met with the names
 * it expected.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "art/draw/Color.h"
#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace {
const std::filesystem::path NAMED_CONTENT = VELMIRA_CONTENT_DIR;

/// The colour words of the names, as a hue range (degrees) or a lightness.
enum class Named { Qing, Blue, Sky, Red, Rose, Purple, Gold, White, Ice, Dark };

// Hue is in degrees from 0 up to but not including 360; the thresholds in holds take saturation
// and value as shares from 0 to 1.
struct Hsv {
    double hue = 0, saturation = 0, value = 0;
};

Hsv hsvOf(art::Color c) {
    const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), spread = high - low;
    double hue = 0;
    // Adding 6 before fmod keeps hues just below red positive: for r=1, g=0, b=0.5 the term is
    // -0.5 + 6 = 5.5, giving 330 rather than -30, which no range would match.
    if (spread > 0 && high == c.r)
        hue = 60 * std::fmod((c.g - c.b) / spread + 6, 6);
    else if (spread > 0 && high == c.g)
        hue = 60 * ((c.b - c.r) / spread + 2);
    else if (spread > 0)
        hue = 60 * ((c.r - c.g) / spread + 4);
    // Black has high = 0, so its saturation is set to 0 instead of dividing by zero. A grey has no
    // spread and keeps hue 0, the same as pure red, so hue alone can't tell them apart.
    return {hue, high > 0 ? spread / high : 0, high};
}

bool holds(Named named, art::Color colour) {
    const auto [hue, saturation, value] = hsvOf(colour);
    // The saturation floor keeps greys, whose hue means nothing, out of the hue ranges. The upper
    // bound is excluded.
    const auto within = [&](double from, double to) { return saturation > 0.25 && hue >= from && hue < to; };
    switch (named) {
        // Ranges may overlap, since each name is tested alone: a saturated hue of 190 passes as
        // both Qing and Blue.
        case Named::Qing: return within(80, 200);
        case Named::Blue: return within(180, 235);
        case Named::Sky: return within(195, 235);
        // Red straddles the point where hue wraps from 360 to 0, so its two ends are joined with
        // "or"; a single from-to range would be empty.
        case Named::Red: return saturation > 0.45 && (hue >= 340 || hue < 20);
        case Named::Rose: return within(320, 360) || within(0, 25);
        case Named::Purple: return within(255, 320);
        case Named::Gold: return within(35, 55);
        case Named::White: return saturation < 0.2 && value > 0.85;
        case Named::Ice: return value > 0.8 && (saturation < 0.2 || (hue >= 180 && hue < 235));
        case Named::Dark: return value < 0.35;
    }
    return false;
}

/// The recipes of the figures, by name.
std::map<std::string, art::Recipe> figureRecipes() {
    std::map<std::string, art::Recipe> recipes;
    for (const std::string file : {"models.art", "mount.art"}) {
        // emplace keeps the first recipe of a name, so one in models.art wins over a namesake in
        // mount.art.
        for (art::Recipe& recipe : art::parseRecipes(readFile((NAMED_CONTENT / "art" / file).string()).value(), file))
            recipes.emplace(recipe.name, std::move(recipe));
    }
    return recipes;
}

/// The colour of a recipe's wings: the word of a wings layer, or the option of a figure.
std::optional<art::Color> wingColour(const art::Recipe& recipe) {
    for (const art::Layer& layer : recipe.layers) {
        if (layer.kind() != "wings" && !layer.text("wings").empty()) return art::parseColor(layer.text("wings"));
        if (layer.kind() != "wings") continue;
        const auto& words = layer.words();
        const auto colour = std::ranges::find_if(words, [](const std::string& w) { return w.starts_with('#'); });
        // A wings layer without a word starting with # doesn't end the search; later layers may
        // still give the colour.
        if (colour != words.end()) return art::parseColor(*colour);
    }
    return std::nullopt;
}

// A wing whose name gives a colour is drawn in it: on the player's back (both halves), in the window's showcase and on
// its icon. 天青羽 is sky-blue, not pink; 赤焰羽 red, not blue.
TEST(NamedColours, AWingIsDrawnInTheColourItsNameGives) {
    const std::map<std::string, Named> wings{
        {"青羽", Named::Qing},     {"云羽", Named::White}, {"碧落羽", Named::Blue}, {"流霞羽", Named::Rose},
        {"紫电羽", Named::Purple}, {"天青羽", Named::Sky}, {"赤焰羽", Named::Red},  {"玄冰羽", Named::Ice}};
    constexpr int LEFT_HALF = 50;
    const auto recipes = figureRecipes();
    std::set<std::string> seen;
    for (const auto& row :
         nlohmann::json::parse(readFile((NAMED_CONTENT / "tables/mount/wing_act_model.json").string()).value())) {
        const auto named = wings.find(row.at("name").get<std::string>());
        if (named == wings.end()) continue;
        const int model = row.at("res_id");
        const std::string icon = row.at("icon");
        // For a res_id of 100 these are model/100, model/150 and effect/100/100.csprite, then the
        // icon named by the row.
        for (const std::string& name : {"model/" + std::to_string(model), "model/" + std::to_string(model + LEFT_HALF),
                                        "effect/" + std::to_string(model) + "/" + std::to_string(model) + ".csprite",
                                        "icons/cloth/" + icon + ".png"}) {
            ASSERT_TRUE(recipes.contains(name)) << name;
            const auto colour = wingColour(recipes.at(name));
            ASSERT_TRUE(colour) << name;
            EXPECT_TRUE(holds(named->second, *colour)) << named->first << " in " << name;
        }
        seen.insert(named->first);
    }
    // Without this count, a wing renamed or dropped from the table would go unchecked and the test
    // would still pass. The set counts repeated rows once.
    EXPECT_EQ(seen.size(), wings.size());
}

// A companion whose name gives a colour wears it: 红绫 the red silk, 小白狐 the white fox, 紫苏 the purple herb.
TEST(NamedColours, ACompanionWearsTheColourItsNameGives) {
    const std::map<std::string, Named> companions{
        {"青鸾", Named::Qing},    {"紫苏", Named::Purple}, {"红绫", Named::Red},   {"霜华", Named::Ice},
        {"小白狐", Named::White}, {"碧落", Named::Blue},   {"青萝", Named::Qing},  {"白薇", Named::White},
        {"赤霄", Named::Red},     {"玄冥", Named::Dark},   {"墨羽", Named::Dark},  {"金翎", Named::Gold},
        {"白鹿", Named::White},   {"雪狸", Named::White},  {"听雪", Named::White}, {"绯烟", Named::Red}};
    const auto recipes = figureRecipes();
    std::set<std::string> seen;
    for (const auto& folder : std::filesystem::directory_iterator(NAMED_CONTENT / "tables")) {
        const auto file = folder.path() / "pet_cfg.json";
        // Entries of the tables folder without a companion table are passed over.
        if (!std::filesystem::exists(file)) continue;
        for (const auto& pet : nlohmann::json::parse(readFile(file.string()).value())) {
            const auto named = companions.find(pet.at("name").get<std::string>());
            if (named == companions.end()) continue;
            const std::string model = "model/" + std::to_string(pet.at("dress").get<int>());
            ASSERT_TRUE(recipes.contains(model)) << model;
            const art::Layer& figure = recipes.at(model).layers.front();
            // A beast's colour is its second word, any other figure's its first.
            const std::string& robe = figure.word(figure.kind() == "beast" ? 1 : 0);
            EXPECT_TRUE(holds(named->second, art::parseColor(robe))) << named->first << " in " << robe;
            seen.insert(named->first);
        }
    }
    EXPECT_EQ(seen.size(), companions.size());
}

}  // namespace
