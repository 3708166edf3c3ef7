// Each item shows what it is, and one picture stands for one kind of thing.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "UiMarks.h"
#include "art/draw/Color.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"

namespace {

using namespace uiMarks;

// A companion dungeon's chapter shows the item it awards as a bobbing picture over its map: the item's own picture,
// the one its cell and tip show, never the gold's or another thing's.
TEST(UiMarks, AChaptersShowcaseIsThePictureOfTheItemItAwards) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    int showcases = 0;
    for (const auto& stage : artSample::rowsOf("pet_dungeon_config.json")) {
        const int effect = stage.value("award_show_model", 0);
        // A companion's card is shown as the companion's figure.
        if (stage.value("award_show", 0) == 0 || effect == 0 || stage.value("award_show_fight", 0) != 0) continue;
        ++showcases;
        EXPECT_EQ(showcasePicture(recipes.at(fmt::format("effect/{0}/{0}.csprite", effect))),
                  iconPicture(recipes, items.at(stage.at("award_show"))))
            << "stage " << stage.at("id");
    }
    EXPECT_GE(showcases, 2);
}

// Each stage of the love track shows the item that it awards under that item's name, not a glow alone: its picture is
// the item's own, the one the bag and the smithy show, never a sign of love that the item does not wear.
TEST(UiMarks, ALoveStagesPictureIsTheItemItAwards) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    std::map<int, int> firstItemOfAward;
    for (const auto& award : artSample::rowsOf("award.json"))
        if (!award.at("index").empty()) firstItemOfAward.emplace(award.at("id"), award.at("index").front().at("tid"));
    int stages = 0;
    for (const auto& stage : artSample::rowsOf("qingyuan_stage_award.json")) {
        ASSERT_TRUE(stage.contains("image")) << "stage " << stage.at("id");
        if (!firstItemOfAward.contains(stage.at("award_id"))) continue;
        ++stages;
        EXPECT_EQ(showcasePicture(recipes.at("icons/love/" + stage.at("image").get<std::string>())),
                  iconPicture(recipes, items.at(firstItemOfAward.at(stage.at("award_id")))))
            << "stage " << stage.at("id");
    }
    EXPECT_GE(stages, 5);
}

// A fragment is a shard of what it makes, broken off along a jagged edge, not a piece of a jigsaw or a reel of thread:
// the fragments of the companions, the looks and the garments are shards, and one that is put together into a thing
// is a shard of a thing it makes.
TEST(UiMarks, AFragmentIsAShardOfWhatItMakes) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    int fragments = 0;
    for (const auto& [id, item] : items) {
        const std::string name = item.at("name"), use = item.value("itemdes", "");
        const bool makesAThing = use.find("美人") != std::string::npos || use.find("幻化") != std::string::npos ||
                                 use.find("时装") != std::string::npos;
        if (name.find("碎片") == std::string::npos || !makesAThing) continue;
        ++fragments;
        EXPECT_TRUE(iconPicture(recipes, item).ends_with(" shard")) << name;
    }
    EXPECT_GE(fragments, 10);
    std::map<int, std::set<std::string>> shardsOfWhatTheyMake;
    for (const auto& row : artSample::rowsOf("player_combi_data.json")) {
        for (const auto& material : row.at("materials")) {
            if (items.at(material.at("tid")).at("name").get<std::string>().find("碎片") == std::string::npos) continue;
            shardsOfWhatTheyMake[material.at("tid")].insert(iconPicture(recipes, items.at(row.at("id"))) + " shard");
        }
    }
    for (const auto& [fragment, shards] : shardsOfWhatTheyMake) {
        EXPECT_TRUE(shards.contains(iconPicture(recipes, items.at(fragment))))
            << items.at(fragment).at("name").get<std::string>() << " is a shard of nothing it makes";
    }
    EXPECT_GE(shardsOfWhatTheyMake.size(), 5U);
}

// A dungeon's ticket is one picture wherever it shows: the mark beside its count in the dungeons' window is the token
// that the bag shows, on the plate of the token's grade, not a ticket of a modern show.
TEST(UiMarks, ADungeonsTicketMarkIsItsToken) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    const auto plateOf = [](const art::Recipe& recipe) { return recipe.layers.front().words(); };
    for (const auto& [item, picture] : ExtraterritorialDupEntranceDefine::DUP_TICKET_PIC) {
        const std::string& icon = "icons/items/" + std::to_string(items.at(item).at("icon").get<int>()) + ".png";
        EXPECT_EQ(plateOf(recipes.at(std::string{picture})), plateOf(recipes.at(icon))) << picture;
    }
}

/// A token of entry or command, by its name: 令, or 令· and its rank.
bool isToken(const std::string& name) {
    return name.ends_with("令") || name.ends_with("令牌") || name.find("令·") != std::string::npos;
}

// A chest is drawn as a chest or a gift, and a token of entry as a token: none of them wears the picture of an ore,
// a book or another material that is no token, so that a chest in an award row or a dungeon's ticket is not taken
// for the ore beside it.
TEST(UiMarks, NoChestOrTokenLooksLikeAMaterial) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    std::map<std::string, std::string> materials;
    for (const auto& [id, item] : items) {
        if (item.at("itemkind") == "材料" && !isToken(item.at("name")))
            materials.emplace(iconPicture(recipes, item), item.at("name"));
    }
    int checked = 0;
    for (const auto& [id, item] : items) {
        const std::string name = item.at("name");
        if (item.at("itemkind") != "宝箱" && !(isToken(name) && item.at("itemkind") != "材料")) continue;
        ++checked;
        const auto material = materials.find(iconPicture(recipes, item));
        EXPECT_TRUE(material == materials.end()) << name << " looks like " << material->second;
    }
    EXPECT_GE(checked, 10);
}

// A mount's saddle is a cloth laid over its back, as bright as the mount beneath it: a near-black cloth with its gold
// hem reads as a dark slate strapped to the beast.
TEST(UiMarks, AMountsSaddleIsABrightCloth) {
    constexpr double LEAST_LIGHT = 0.2;
    int saddles = 0;
    for (const auto& [name, recipe] : artSample::allRecipes()) {
        const art::Layer& figure = recipe.layers.front();
        if (figure.kind() != "beast" || !figure.has("saddle")) continue;
        ++saddles;
        const art::Color cloth = figure.color("saddle", "");
        EXPECT_GE(std::max({cloth.r, cloth.g, cloth.b}), LEAST_LIGHT) << name << "'s saddle";
    }
    EXPECT_GE(saddles, 10);
}

// Items that show one picture are things of one kind, such as two swords of one grade: a token of the realms is not
// drawn as a strengthening stone, a talisman as a book of skills, an artifact as a medal, nor a look's fragment as
// the look itself. An item that gives a companion shows her face, as her card does.
TEST(UiMarks, ItemsThatShareAPictureAreThingsOfOneKind) {
    const auto items = itemsById();
    const auto kind = [](const nlohmann::json& row) {
        return std::pair{row.value("type", 0), row.value("subtype", 0)};
    };
    int shared = 0;
    for (const auto& [id, item] : items) {
        const int icon = item.at("icon");
        if (icon == id || item.at("itemkind") == "美人") continue;
        const auto owner = items.find(icon);
        if (owner == items.end()) continue;
        ++shared;
        EXPECT_EQ(kind(item), kind(owner->second)) << item.at("name").get<std::string>() << " wears the picture of "
                                                   << owner->second.at("name").get<std::string>();
    }
    EXPECT_GT(shared, 0);
}

// Every gem is a cut gem of its colour, in the bag and in its hole, whatever it strengthens: the elements' gems bear
// their element's sign, or a shield for those that ward it off.
TEST(UiMarks, EveryGemIsACutGem) {
    const auto recipes = artSample::allRecipes();
    int gems = 0;
    for (const auto& [id, item] : itemsById()) {
        if (item.at("itemkind") != "宝石") continue;
        ++gems;
        const std::string name = item.at("name");
        EXPECT_TRUE(iconPicture(recipes, item).starts_with("gem ")) << name;
        const auto hole = recipes.find("icons/gem/" + std::to_string(id) + ".png");
        ASSERT_NE(hole, recipes.end()) << name;
        EXPECT_EQ(hole->second.layers.front().kind(), "gem") << name;
    }
    EXPECT_GT(gems, 40);
}

}  // namespace
