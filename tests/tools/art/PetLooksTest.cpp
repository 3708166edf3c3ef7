#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ArtSample.h"
#include "art/paint/Painter.h"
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

/// Every companion of the sample, by its id.
std::map<int, nlohmann::json> allCompanions() {
    std::map<int, nlohmann::json> companions;
    for (const auto& folder :
         std::filesystem::directory_iterator(std::filesystem::path(VELMIRA_CONTENT_DIR) / "tables")) {
        const auto file = folder.path() / "pet_cfg.json";
        if (!std::filesystem::exists(file)) continue;
        for (const auto& pet : nlohmann::json::parse(readFile(file.string()).value()))
            companions.emplace(pet.at("id"), pet);
    }
    return companions;
}

/// Calls `visit` with every row of the sample's item tables, in every folder of tables.
void forEachItem(const std::filesystem::path& content, const std::function<void(const nlohmann::json&)>& visit) {
    for (const auto& folder : std::filesystem::directory_iterator(content / "tables")) {
        const auto file = folder.path() / "item_data.json";
        if (!std::filesystem::exists(file)) continue;
        constexpr bool IGNORE_COMMENTS = true;
        for (const auto& item : nlohmann::json::parse(readFile(file.string()).value(), nullptr, true, IGNORE_COMMENTS))
            visit(item);
    }
}

// Companions stand side by side in the pet list, the manual, a bond's card and the task trace beside those the player
// has: each has a name and a face of its own.
TEST(PetLooks, NoTwoCompanionsShareANameOrAFace) {
    std::map<std::string, int> names;
    std::map<int, int> faces;
    for (const auto& [id, pet] : allCompanions()) {
        const auto [named, isNewName] = names.emplace(pet.at("name"), id);
        EXPECT_TRUE(isNewName) << id << " and " << named->second << " are both " << named->first;
        const auto [faced, isNewFace] = faces.emplace(pet.at("head"), id);
        EXPECT_TRUE(isNewFace) << id << " and " << faced->second << " share the face " << faced->first;
    }
    EXPECT_GT(faces.size(), 40U);
}

// A bond's card is drawn with the faces of the companions of the bond, in their order.
TEST(PetLooks, ABondsCardShowsTheFacesOfItsCompanions) {
    const std::filesystem::path content = VELMIRA_CONTENT_DIR;
    std::map<std::string, std::vector<std::string>> cardFaces;
    for (const art::Recipe& recipe :
         art::parseRecipes(readFile((content / "art/fetters.art").string()).value(), "fetters.art")) {
        for (const art::Layer& layer : recipe.layers) {
            if (layer.kind() == "model") cardFaces[recipe.name].push_back(layer.word(0));
        }
    }
    const auto companions = allCompanions();
    const auto bonds = nlohmann::json::parse(readFile((content / "tables/fetters/fetters_cfg.json").string()).value());
    ASSERT_FALSE(bonds.empty());
    for (const auto& bond : bonds) {
        std::vector<std::string> faces;
        for (const int pet : bond.at("pets")) faces.push_back(std::to_string(companions.at(pet).at("head").get<int>()));
        EXPECT_EQ(cardFaces[bond.at("pic").get<std::string>() + ".png"], faces) << bond.at("name").get<std::string>();
    }
}

// A companion's card in the bag, the exchange or a merge shop is what it gives: it bears its companion's face, and its
// name names no other companion.
TEST(PetLooks, ACompanionsCardBearsItsFaceAndNamesNoOther) {
    constexpr int CARD_TYPE = 11, CARD_SUBTYPE = 1;
    const std::filesystem::path content = VELMIRA_CONTENT_DIR;
    std::map<std::string, std::string> iconFaces;
    for (const auto& entry : std::filesystem::directory_iterator(content / "art")) {
        if (entry.path().extension() != ".art") continue;
        const std::string file = entry.path().filename().string();
        for (const art::Recipe& recipe : art::parseRecipes(readFile(entry.path().string()).value(), file)) {
            for (const art::Layer& layer : recipe.layers) {
                if (layer.kind() == "model" && recipe.name.starts_with("icons/items/"))
                    iconFaces[recipe.name] = layer.word(0);
            }
        }
    }
    const auto companions = allCompanions();
    int cards = 0;
    forEachItem(content, [&](const nlohmann::json& item) {
        if (item.value("type", 0) != CARD_TYPE || item.value("subtype", 0) != CARD_SUBTYPE) return;
        if (!item.contains("effect_param") || !companions.contains(item.at("effect_param").front())) return;
        ++cards;
        const auto& pet = companions.at(item.at("effect_param").front());
        const std::string name = item.at("name");
        const auto face = iconFaces.find("icons/items/" + std::to_string(item.at("icon").get<int>()) + ".png");
        if (face != iconFaces.end()) {
            EXPECT_EQ(face->second, std::to_string(pet.at("dress").get<int>())) << name;
        } else {
            EXPECT_EQ(name.find(pet.at("name").get<std::string>()), std::string::npos)
                << name << " bears its companion's name but not her face";
        }
        for (const auto& [id, other] : companions) {
            const std::string otherName = other.at("name");
            if (id != pet.at("id") && name.find(otherName) != std::string::npos) {
                EXPECT_NE(name.find(pet.at("name").get<std::string>()), std::string::npos)
                    << name << " gives " << pet.at("name").get<std::string>() << ", not " << otherName;
            }
        }
    });
    EXPECT_GT(cards, 40);
}

// The merge shop's list shows each companion it offers by a face that the development server names by a number, as a
// real server does: each of those faces is the offered companion's own.
TEST(PetLooks, TheMergeShopsFacesAreThoseOfTheCompanionsItOffers) {
    const std::filesystem::path content = VELMIRA_CONTENT_DIR;
    std::map<std::string, std::string> faces;
    for (const art::Recipe& recipe :
         art::parseRecipes(readFile((content / "art/mergeactivity.art").string()).value(), "mergeactivity.art")) {
        for (const art::Layer& layer : recipe.layers) {
            if (layer.kind() == "model") faces[recipe.name] = layer.word(0);
        }
    }
    std::map<int, int> cardCompanions;
    forEachItem(content, [&](const nlohmann::json& item) {
        if (item.contains("effect_param") && !item.at("effect_param").empty())
            cardCompanions.emplace(item.at("id"), item.at("effect_param").front());
    });
    const auto companions = allCompanions();
    const auto shop = nlohmann::json::parse(
        readFile((content.parent_path() / "tools/devserver/data/merge_activities.json").string()).value());
    const auto& offers = shop.at("pets").at("rows");
    ASSERT_FALSE(offers.empty());
    for (const auto& offer : offers) {
        const int card = offer.at("pet_item_tid");
        const auto& pet = companions.at(cardCompanions.at(card));
        const std::string face = "img_queen" + offer.at("pet_name_icon").get<std::string>() + ".png";
        EXPECT_EQ(faces[face], std::to_string(pet.at("dress").get<int>())) << face << " for " << pet.at("name");
    }
}

// A celebration's day cell pictures its prize: on the days that give a companion, her face, as her card shows it.
TEST(PetLooks, ACelebrationDayThatGivesACompanionShowsHerFace) {
    const std::filesystem::path content = VELMIRA_CONTENT_DIR;
    std::map<std::string, std::vector<std::string>> cellFaces;
    for (const art::Recipe& recipe : art::parseRecipes(
             readFile((content / "art/sevenDaysCelebrate.art").string()).value(), "sevenDaysCelebrate.art")) {
        for (const art::Layer& layer : recipe.layers) {
            if (layer.kind() == "model") cellFaces[recipe.name].push_back(layer.word(0));
        }
    }
    std::map<int, int> cardCompanions;
    const auto cards = readFile((content / "tables/sevenDaysCelebrate/item_data.json").string()).value();
    for (const auto& item : nlohmann::json::parse(cards)) {
        if (item.contains("effect_param") && !item.at("effect_param").empty())
            cardCompanions.emplace(item.at("id"), item.at("effect_param").front());
    }
    const auto companions = allCompanions();
    int checked = 0;
    for (const auto* boxes : {"sevenDaysCelebrate/qtsd_box.json", "combSerCelebrate/merge_qtsd_box.json"}) {
        for (const auto& day : nlohmann::json::parse(readFile((content / "tables" / boxes).string()).value())) {
            const auto card = cardCompanions.find(day.at("box_award").front().at("tid"));
            if (card == cardCompanions.end()) continue;
            ++checked;
            const std::vector<std::string> face{std::to_string(companions.at(card->second).at("dress").get<int>())};
            const int dayOfCycle = day.at("open_days");
            EXPECT_EQ(cellFaces[fmt::format("img_celebrationDay{}.png", dayOfCycle)], face)
                << boxes << " day " << dayOfCycle;
            EXPECT_EQ(cellFaces[fmt::format("img_SMaward{:02}.png", dayOfCycle)], face)
                << boxes << " day " << dayOfCycle;
        }
    }
    EXPECT_GE(checked, 3);
}

// A bond card sets its pets' portraits in gold rings: no horn, crown or wing of a portrait reaches past its ring onto
// the card or the next ring. The card is painted with and without its portraits, and the two agree outside the rings.
TEST(PetLooks, ABondCardsPortraitsStayInsideTheirRings) {
    const auto recipes = artSample::allRecipes();
    int checked = 0;
    for (const auto& [name, recipe] : recipes) {
        if (!name.starts_with("img_fetterCard")) continue;
        ++checked;
        art::Recipe withPortraits = recipe;
        art::Recipe bare = recipe;
        std::erase_if(bare.layers, [](const art::Layer& layer) { return layer.kind() == "model"; });
        for (art::Layer& layer : withPortraits.layers) {
            if (layer.kind() == "model") layer.inherit(recipes.at("model/" + layer.word(0)).layers.front());
        }
        const art::Canvas drawn = art::paintRecipe(withPortraits, 0);
        const art::Canvas card = art::paintRecipe(bare, 0);
        struct Ring {
            double x, y, radius;
        };
        std::vector<Ring> rings;
        for (const art::Layer& layer : recipe.layers) {
            if (layer.kind() != "circle") continue;
            const auto at = layer.numbers("at", {0.5, 0.5});
            rings.push_back({at[0] * drawn.width(), at[1] * drawn.height(), layer.numbers("size", {0, 0})[0] / 2});
        }
        const auto insideARing = [&rings](int x, int y) {
            return std::ranges::any_of(rings, [x, y](const Ring& ring) {
                return std::hypot(x + 0.5 - ring.x, y + 0.5 - ring.y) <= ring.radius + 1;
            });
        };
        int spilt = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const auto index = static_cast<std::size_t>(y * drawn.width() + x);
                if (!insideARing(x, y) && drawn.pixels()[index] != card.pixels()[index]) ++spilt;
            }
        }
        EXPECT_EQ(spilt, 0) << name << ": pixels of its portraits outside their rings";
    }
    EXPECT_EQ(checked, 6);
}

}  // namespace
