/*
 * Reduces art recipes and item rows to short picture strings that checks can compare, and paints
 * single signs so their ink can be measured. Icons, showcases and moneys all get their strings
 * from the pictureOf overloads, so a change to that format shifts every comparison at once.
 * Recipes are looked up with at(), so a missing name throws rather than passing as an empty
 * picture. No state is kept between calls.
 */
#include "UiMarks.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"

namespace uiMarks {

void expectWholeAndCentred(std::initializer_list<const char*> pictures, double fill) {
    constexpr double SIDE = 120;
    // The std::string copy is what lets the literals below be joined with +; two bare char
    // pointers would not add.
    for (const std::string picture : pictures) {
        const auto recipe = art::parseRecipes("p.png  emoji " + picture + " 120x120", "f").front();
        const art::Box ink = art::paintRecipe(recipe, 0).inkBox();
        EXPECT_GT(ink.x, 0) << picture;
        EXPECT_GT(ink.y, 0) << picture;
        EXPECT_LT(ink.right(), SIDE) << picture;
        EXPECT_LT(ink.y + ink.h, SIDE) << picture;
        EXPECT_GT(std::max(ink.w, ink.h), SIDE * fill) << picture;
        // With a side of 120 the tolerance is 6, so the ink's middle may lie from 54 to 66 across.
        EXPECT_NEAR(ink.x + ink.w / 2, SIDE / 2, SIDE * 0.05) << picture;
    }
}

std::string pictureOf(const art::Layer& layer) {
    return layer.word(0, "") + (layer.flag("shard") ? " shard" : "");
}

std::string pictureOf(std::span<const art::Layer> layers) {
    // Needs at least one layer, as front() on an empty span is undefined; the size test keeps
    // layers[1] in range.
    const bool bare = layers.front().word(0, "") == "none" && layers.size() > 1;
    // A "none" plate under a gem layer whose first word is w gives "gem w"; the kind is prefixed
    // here even for an emoji.
    if (bare) return layers[1].kind() + " " + pictureOf(layers[1]);
    return (layers.front().kind() == "model" ? "model " : "") + pictureOf(layers.front());
}

std::string iconPicture(const std::map<std::string, art::Recipe>& recipes, const nlohmann::json& item) {
    return pictureOf(recipes.at("icons/items/" + std::to_string(item.at("icon").get<int>()) + ".png").layers);
}

std::string showcasePicture(const art::Recipe& recipe) {
    std::vector<art::Layer> shown;
    for (const art::Layer& layer : recipe.layers)
        if (layer.kind() != "blank" && layer.kind() != "glow" && layer.kind() != "sparkle") shown.push_back(layer);
    // A recipe of nothing but backdrop and effects gives "", which also keeps the empty vector
    // from front().
    return shown.empty() ? "" : pictureOf(shown);
}

std::map<int, nlohmann::json> itemsById() {
    std::map<int, nlohmann::json> items;
    // The first row of a repeated id wins, since emplace does not overwrite.
    for (auto& item : artSample::rowsOf("item_data.json")) items.emplace(item.at("id").get<int>(), std::move(item));
    return items;
}

std::string pictureOf(const std::map<std::string, art::Recipe>& recipes, const std::string& name) {
    return pictureOf(recipes.at(name).layers.front());
}

std::set<std::string> payingMoneys() {
    return {"元宝", "绑元", "铜钱"};
}

Moneys moneysOf(const std::map<std::string, art::Recipe>& recipes, const std::map<int, nlohmann::json>& items) {
    Moneys moneys;
    moneys.barMarks = {{10001, "img_money.png"},      {10012, "img_money01.png"},         {10003, "img_money03.png"},
                       {10004, "img_money04.png"},    {10007, "img_money05.png"},         {10032, "img_money06.png"},
                       {10038, "img_skillpoint.png"}, {10035, "zhuwen_lingyusuipian.png"}};
    // Items go in ascending id, and the first money to claim a picture keeps it, so a later one
    // sharing it is found under the other's name.
    for (const auto& [id, item] : items)
        if (item.at("itemkind") == "货币") moneys.byPicture.emplace(iconPicture(recipes, item), item.at("name"));
    // The moneys that the bar and the shops count, with no item in the bag: the soul jade of the companions'
    // awakening shop (its stones are sold for it), the festivals' points and the dreamland's and the treasure hunt's.
    for (const auto& [mark, name] : {std::pair{"img_money11.png", "魂玉"},
                                     {"img_money08.png", "新春积分"},
                                     {"img_LanternMoney.png", "元宵积分"},
                                     {"img_artifactCurrency.png", "功勋"},
                                     {"img_artifactMoney01.png", "武勋"},
                                     {"img_treasureHuntMoney.png", "仙令"}})
        moneys.byPicture.emplace(pictureOf(recipes, mark), name);
    return moneys;
}

std::set<std::string> signsOf(const art::Recipe& recipe) {
    std::set<std::string> signs;
    for (const art::Layer& layer : recipe.layers) {
        const bool sign =
            layer.kind() == "emoji" || layer.kind() == "badge" || layer.kind() == "icon" || layer.kind() == "caption";
        // The set merges repeats: a heap of one gem drawn in several layers yields a single sign,
        // so counting them needs the layers themselves.
        if (sign && layer.word(0) != "none") signs.insert(layer.word(0));
    }
    return signs;
}

art::Canvas paintedAt(const std::string& sign, int side) {
    // For "souljade" and 24 the recipe line reads "p.png  emoji souljade 24x24".
    return art::paintRecipe(art::parseRecipes(fmt::format("p.png  emoji {0} {1}x{1}", sign, side), "f").front(), 0);
}

}  // namespace uiMarks
