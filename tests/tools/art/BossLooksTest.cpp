#include <string>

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

}  // namespace
