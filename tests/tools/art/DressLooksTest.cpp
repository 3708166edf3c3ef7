#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace {

// A dress is drawn twice: on the player in the world (its body model and hair model) and in every window that shows
// its figure (its showcase). Both must be the same robe, trim, hair and hair style.
class DressLooks : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path content = VELMIRA_CONTENT_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(content / "art")) {
            if (entry.path().extension() != ".art") continue;
            const std::string file = entry.path().filename().string();
            for (art::Recipe& recipe : art::parseRecipes(readFile(entry.path().string()).value(), file))
                recipes.emplace(recipe.name, std::move(recipe));
        }
        dresses = table("character/dress.json");
    }

    static nlohmann::json table(const std::string& file) {
        return nlohmann::json::parse(readFile(fmt::format("{}/tables/{}", VELMIRA_CONTENT_DIR, file)).value());
    }

    const art::Layer& figure(const std::string& name) const {
        const auto found = recipes.find(name);
        if (found == recipes.end()) throw std::runtime_error("no recipe " + name);
        return found->second.layers.front();
    }

    /// The emoji that a picture is drawn from, or nothing: a garment and the cloth it is of ("gown-redcloud").
    std::string clothOf(const std::string& name) const {
        const auto found = recipes.find(name);
        if (found == recipes.end()) return "no recipe " + name;
        for (const art::Layer& layer : found->second.layers) {
            if (layer.kind() == "icon" || layer.kind() == "emoji") return layer.word(0);
        }
        return {};
    }

    /// The kind of garment that a picture is drawn from, whatever its cloth.
    std::string garmentOf(const std::string& name) const {
        const std::string cloth = clothOf(name);
        return cloth.substr(0, cloth.find('-'));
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

// A man's robe is never drawn as a woman's dress, nor the other way round: not on the item's icon, which the bag, the
// dress window's material and the quick-use card show, nor in the showcases of a new dress and of the first-charge
// gift.
TEST_F(DressLooks, ADressIsPicturedAsAGarmentOfItsWearersSex) {
    const std::map<int, std::string> garments{{1, "robe"}, {2, "gown"}};
    std::map<int, int> iconOfItem;
    for (const auto& file : {"bag/item_data.json", "character/item_data.json"}) {
        for (const auto& item : table(file)) iconOfItem.emplace(item.at("id"), item.at("icon"));
    }
    int checked = 0;
    for (const auto& dress : dresses) {
        const std::string& garment = garments.at(dress.at("sex"));
        for (const int item : dress.value("item_id", std::vector<int>())) {
            ++checked;
            EXPECT_EQ(garmentOf(fmt::format("icons/items/{}.png", iconOfItem.at(item))), garment)
                << dress.at("name").get<std::string>() << " (" << dress.at("id").get<int>() << "): item " << item;
        }
    }
    for (const auto& gift : table("firstpay/first_pay_data.json")) {
        for (const auto& award : gift.at("award_yb")) {
            if (!award.contains("sex")) continue;
            ++checked;
            const int shown = award.at("item_resId");
            EXPECT_EQ(garmentOf(fmt::format("effect/{0}/{0}.csprite", shown)), garments.at(award.at("sex")))
                << "the first-charge showcase of item " << award.at("tid").get<int>();
            // The showcase above the gift's cell is the dress in that cell, of its cloth.
            EXPECT_EQ(clothOf(fmt::format("effect/{0}/{0}.csprite", shown)),
                      clothOf(fmt::format("icons/items/{}.png", iconOfItem.at(award.at("tid")))))
                << "the first-charge showcase of item " << award.at("tid").get<int>();
        }
    }
    // The new dress's showcase: its figure by the dress's sex, and the badge beside its name for either.
    EXPECT_EQ(garmentOf("icons/guide/dressM.png"), garments.at(1));
    EXPECT_EQ(garmentOf("icons/guide/dressL.png"), garments.at(2));
    EXPECT_EQ(garmentOf("img_receivedress.png"), "");
    EXPECT_GT(checked, 0);
}

/// How much of a picture is drawn in about this colour.
double shareInColour(const art::Canvas& picture, unsigned colour) {
    constexpr int NEAR = 30;
    const auto channel = [](unsigned pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
    const auto near = [&](std::uint32_t pixel) {
        if (channel(pixel, 24) < 250) return false;
        int apart = 0;
        for (const int shift : {0, 8, 16}) apart += std::abs(channel(pixel, shift) - channel(colour, shift));
        return apart <= NEAR;
    };
    const auto pixels = picture.pixels();
    return static_cast<double>(std::count_if(pixels.begin(), pixels.end(), near)) / static_cast<double>(pixels.size());
}

// A dress's item is painted in the cloth that its wearer's figure wears: the robe of red clouds is crimson, not the
// white robe of flowing clouds, and the lady's dress of flowing clouds is white, not pink.
TEST_F(DressLooks, ADressesItemIsOfTheClothItsFigureWears) {
    constexpr double CLOTH = 0.06;
    std::map<int, int> iconOfItem;
    for (const auto& file : {"bag/item_data.json", "character/item_data.json"}) {
        for (const auto& item : table(file)) iconOfItem.emplace(item.at("id"), item.at("icon"));
    }
    int checked = 0;
    for (const auto& dress : dresses) {
        const art::Layer& body = figure(fmt::format("model/{}", dress.at("res_id").get<int>()));
        for (const int item : dress.value("item_id", std::vector<int>())) {
            ++checked;
            const auto icon = art::paintRecipe(recipes.at(fmt::format("icons/items/{}.png", iconOfItem.at(item))), 0);
            EXPECT_GT(shareInColour(icon, art::opaquePixel(art::parseColor(body.word(0)))), CLOTH)
                << dress.at("name").get<std::string>() << " (" << dress.at("id").get<int>() << "): item " << item;
        }
    }
    EXPECT_GE(checked, 4);
}

}  // namespace
