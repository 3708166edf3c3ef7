/*
 * Checks the guild's config tables through typed rows, GuildModel and ConfigManager against fixed
 * expected numbers. The tests need no window: each asks for a row or a rule and compares it.
 * Tables named by a string also get names that must be refused, and these answer with an empty
 * result.
 */
#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/guild.h"
#include "schema/guild_boss_config.h"
#include "schema/guild_goddess.h"
#include "zelgame/defendGoddess/model/GoddessAwardTables.h"
#include "zelgame/guild/GuildFixture.h"

namespace {

class GuildTables : public GuildTest {};

TEST_F(GuildTables, TheCapGrowsByTheMergeBonusOnceTheServerWasMerged) {
    EXPECT_EQ(GuildModel::getGuildMaxMemberNum(1), 15);
    EXPECT_EQ(GuildModel::getGuildMaxMemberNum(10), 33);
    EXPECT_EQ(GuildModel::getGuildMaxMemberNum(11), 0) << "a level without a row has no cap";
    // A merge time 86400 seconds, one day, in the past counts as merged. Level 1 then gains 9
    // places, from 15 to 24.
    GameData::get().mergeTime = now() - 86400;
    EXPECT_EQ(GuildModel::getGuildMaxMemberNum(1), 24);
}

TEST_F(GuildTables, ChestsBossesAndBonfiresHaveTheirRows) {
    ASSERT_EQ(conf(table::guild_box).size(), 5);
    for (const GuildBoxRow& box : conf(table::guild_box)) {
        for (const RewardRecord& prize : box.box_award) EXPECT_EQ(prize.help_num * 2, prize.num);
    }
    EXPECT_EQ(nth(conf(table::guild_box).rows(), 5).add_award.at(0).num, 25);
    EXPECT_EQ(conf(table::guild_bonfire).size(), 3);
    EXPECT_TRUE(ConfigManager::getGuildBossConfig(540001)->summon_award.empty());
    EXPECT_EQ(ConfigManager::getGuildBossConfig(540006)->gold, 250);
}

TEST_F(GuildTables, TheGoddessTableIsTheOneTheServerNames) {
    const auto plain = ConfigManager::getGoddessConfig("guild_goddess_config");
    const auto merged = ConfigManager::getGoddessConfig("new01_guild_goddess_config");
    ASSERT_FALSE(plain.empty());
    const auto boxes =
        std::ranges::count_if(plain, [](const GuildGoddessRow& row) { return !row.award_list_2.empty(); });
    // Rows with an award_list_2 come in multiples of three.
    EXPECT_EQ(boxes % 3, 0);
    const auto hasRound = [](const GuildGoddessRow& row, int round) {
        return std::ranges::any_of(row.award_list_2, [round](const auto& entry) { return entry.cycle == round; });
    };
    const auto firstBox = *std::ranges::find_if(merged, [](const auto& row) { return !row.award_list_2.empty(); });
    // Round 901 tells the two tables apart: the merged one has it in its first box, the plain one
    // in no row.
    EXPECT_TRUE(hasRound(firstBox, 901));
    EXPECT_FALSE(std::ranges::any_of(plain, [&](const auto& row) { return hasRound(row, 901); }));
    EXPECT_EQ(ConfigManager::getGoddessConfig("guild_goddess_config", 1)->extra_pai.at(0).award_id, 410000);

    EXPECT_TRUE(ConfigManager::getGoddessConfig("../../etc/passwd").empty());
    // The name is checked for a single row as well as for a whole table.
    EXPECT_FALSE(ConfigManager::getGoddessConfig("monster", 1));
    EXPECT_EQ(takeWarnings().size(), 2U);
}

}  // namespace
