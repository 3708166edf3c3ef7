#include <map>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "ArtSample.h"

namespace {

using namespace artSample;

// At the guild beast's highest stage the boss window shows the super boss in place of a next stage: the beast that a
// super summon calls, drawn as its own figure in the world's style, not a flat emoji of some other dragon.
TEST(BossLooks, TheGuildsSuperBossIsPicturedAsItsOwnFigure) {
    const auto recipes = allRecipes();
    int checked = 0;
    for (const auto& boss : rowsOf("guild_boss_config.json")) {
        if (boss.at("lv") != 0) continue;
        for (const auto& monster : rowsOf("monster.json")) {
            if (monster.at("id") != boss.at("id")) continue;
            ++checked;
            EXPECT_EQ(modelDrawnBy(recipes, "img_guildBossTop.png"), std::to_string(monster.at("res_id").get<int>()))
                << monster.at("name").get<std::string>();
        }
    }
    EXPECT_EQ(checked, 1);
}

// The world boss page pictures each period's boss before the sky of its hour: the figure it fights with on the field
// and wears in the page's own list of heads, not another monster's (the page showed 炼狱古龙's dragon for 赤鳞魔龙).
TEST(BossLooks, EachWorldBossIsPicturedOnItsPageAsItFights) {
    const auto recipes = allRecipes();
    int checked = 0;
    for (const auto& period : rowsOf("worldboss.json")) {
        for (const auto& monster : rowsOf("monster.json")) {
            if (monster.at("id") != period.at("boss_tid")) continue;
            ++checked;
            EXPECT_EQ(modelDrawnBy(recipes, fmt::format("jpg/worldboss/{}.jpg", period.at("id").get<int>())),
                      std::to_string(monster.at("res_id").get<int>()))
                << monster.at("name").get<std::string>();
        }
    }
    EXPECT_EQ(checked, 3);
}

// A head picture (an avatar) is a face: the field trace's boss and monster rows and every other avatar show a fighter
// or a creature, never one of the territory war's carts, which have none.
TEST(BossLooks, EveryAvatarIsTheFaceOfAFigureNotAMachine) {
    const auto recipes = allRecipes();
    int avatars = 0;
    for (const auto& [name, recipe] : recipes) {
        if (!name.starts_with("icons/avatar/")) continue;
        const std::string model = modelDrawnBy(recipes, name);
        if (model.empty()) continue;
        ++avatars;
        EXPECT_NE(figureOf(recipes, std::stoi(model)).kind(), "cart") << name;
    }
    EXPECT_GT(avatars, 100);
}

/// What a figure's head shows in its portrait. A creature's is its kind and its coat, which differ at a glance; a
/// person's is the hat, the hair and the beard, since every face is drawn alike: at a portrait's size two grey faces
/// under one pair of horns read as one, whatever their robes and weapons.
std::string headOf(const art::Layer& figure) {
    if (figure.kind() != "man" && figure.kind() != "woman")
        return fmt::format("{} {}", figure.kind(), fmt::join(figure.words(), " "));
    const std::string style = figure.text("style", figure.kind() == "woman" ? "long" : "topknot");
    return figure.kind() + " " + figure.text("hat", "none") + " " + style + (figure.flag("beard") ? " bearded" : "");
}

// The bosses of one floor are listed side by side, in the follow list, the trace and the rare drops: each has a head
// of its own, not three ox-horned faces under three names.
TEST(BossLooks, TheBossesOfAFloorEachHaveAHeadOfTheirOwn) {
    const auto recipes = allRecipes();
    std::map<int, std::map<std::string, std::string>> headsByFloor;
    int bosses = 0;
    for (const auto& boss : rowsOf("boss_family_config.json")) {
        const int model = boss.at("model_id");
        const std::string head = headOf(figureOf(recipes, model));
        const auto [earlier, added] = headsByFloor[boss.at("map_id")].emplace(head, std::to_string(model));
        ++bosses;
        EXPECT_TRUE(added) << "model " << model << " has the head of model " << earlier->second << ": " << head;
    }
    EXPECT_GE(bosses, 10);
}

// A jiao (蛟) is a flood dragon of the deep waters, without the antlers of a true dragon: the frost floors' 寒渊蛟 and
// 天霜龙君 were one antlered dragon in two coats.
TEST(BossLooks, AFloodDragonHasNoAntlersAndADragonLordHas) {
    const auto recipes = allRecipes();
    int dragons = 0;
    for (const auto& monster : rowsOf("monster.json")) {
        const std::string name = monster.at("name");
        const bool jiao = name.ends_with("蛟"), lord = name.ends_with("龙君");
        if (!jiao && !lord) continue;
        ++dragons;
        const art::Layer& figure = figureOf(recipes, monster.at("res_id"));
        ASSERT_TRUE(figure.flag("dragon")) << name;
        EXPECT_EQ(figure.flag("horns", true), lord) << name;
    }
    EXPECT_GE(dragons, 2);
}

}  // namespace
