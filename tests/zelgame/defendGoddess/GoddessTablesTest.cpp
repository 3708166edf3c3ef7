/*
 * Checks that the goddess fight's tables are found by exact name and that loose skill rows become
 * groups which can be asked for their n-th level. Both tests use hand-picked values of the sample
 * tables next to the lookups that must fail.
 */
#include "schema/goddess_fight.h"
#include "support/InGame.h"
#include "zelgame/defendGoddess/model/GoddessFightTables.h"

namespace {

class GoddessTables : public InGame {};

TEST_F(GoddessTables, OnlyTheKnownTablesAreReadByTheNamesTheServerSends) {
    EXPECT_EQ(ConfigManager::getGoddessSkillConfig("goddess_skill_config").size(), 12U);
    EXPECT_EQ(ConfigManager::getGoddessSkillConfig("new_goddess_skill_config").size(), 12U);
    EXPECT_EQ(ConfigManager::getGoddessMonsterConfig("goddess_monster_config").front().pos.x, 5048);
    EXPECT_TRUE(ConfigManager::getGoddessSkillConfig("../../item_data").empty());
    EXPECT_TRUE(ConfigManager::getGoddessMonsterConfig("goddess_skill_config").empty()) << "another table's form";
    // One warning for the path and one for the other table's name; the three lookups that succeed
    // add none.
    EXPECT_EQ(takeWarnings().size(), 2U);
}

TEST_F(GoddessTables, SkillRowsGroupBySkillWithTheirLevelsInOrder) {
    // Skill 103 comes as levels 3, 1, 2, so without sorting the third row would have power 100 and
    // the first 150.
    std::vector<GoddessSkillRow> rows{{.skill = 103, .level = 3, .power = 150},
                                      {.skill = 101, .level = 1, .power = 100},
                                      {.skill = 103, .level = 1, .power = 50},
                                      {.skill = 103, .level = 2, .power = 100}};
    const auto groups = GoddessSkills::group(rows);
    EXPECT_EQ(GoddessSkills::nthRow(groups, 103, 3)->power, 150);
    EXPECT_EQ(GoddessSkills::nthRow(groups, 103)->power, 50);
    // An absent skill and a level past the last both give an empty result.
    EXPECT_FALSE(GoddessSkills::nthRow(groups, 102));
    EXPECT_FALSE(GoddessSkills::nthRow(groups, 103, 4));
    const auto sample = GoddessSkills::group(ConfigManager::getGoddessSkillConfig("goddess_skill_config"));
    EXPECT_EQ(GoddessSkills::nthRow(sample, 103, 10)->power, 0) << "the top level costs nothing more";
    EXPECT_EQ(GoddessSkills::nthRow(sample, 103, 4)->desc2, "女神升级成功，伤害减免+20%");
}

}  // namespace
