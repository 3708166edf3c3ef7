/*
 * Checks how the store of the player's skills follows server messages and passing time: learned
 * lists, updates and removals change what is held, and uses start cooldowns that run out as the
 * clock advances. Where a test depends on exact times or groups, it edits the skill table before
 * learning, so the numbers it expects come from its own values.
 */
#include "schema/skill.h"
#include "support/Heard.h"
#include "support/InMeadow.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/skill/model/SkillModel.h"

namespace {

class Skills : public InMeadow {
protected:
    static SkillModel& skills() { return ModelManager::getModel<SkillModel>(); }
    // Casts away const so that a test can change the table's row in place. The id must exist,
    // since the pointer is dereferenced unchecked.
    static SkillRow& row(int id) { return const_cast<SkillRow&>(*ConfigManager::getSkill(id)); }
};

TEST_F(Skills, TheBarHoldsTheSkillsOfThePlayersJob) {
    learn({1, 2, 5, 424242});
    EXPECT_EQ(skills().getSkillPosList().at(1), (std::vector{2, 1}));
    EXPECT_FALSE(skills().getHasSkill(424242));
    EXPECT_EQ(skills().getSkillIdByPos(3), 6);
    EXPECT_EQ(skills().getSkillCdByPos(3), 8000);
    EXPECT_FALSE(skills().getSkillVoByPos(3));
    // Skill 6 has a place on the bar but is not learned yet, and a skill that is not held counts
    // as cooling down.
    EXPECT_TRUE(skills().isSkillCd(6));

    const Heard<Event::GetNewSkill> learned;
    receive(SC_PLAYER_UPDATE_SKILL{.id = 6, .level = 1});
    receive(SC_PLAYER_UPDATE_SKILL{.id = 6, .level = 2});
    ASSERT_EQ(learned.size(), 1U);
    EXPECT_EQ(learned[0].skillPos, 3);
    EXPECT_EQ(skills().getSkillVoByPos(3)->getLevel(), 2);

    game().doBackLogin();
    EXPECT_FALSE(skills().getHasSkill(6));
}

TEST_F(Skills, ACooldownRunsOnWholeSecondsAndOutlastsANewList) {
    row(5).cd = 1500;
    learn({5});
    SceneController::sendBattleSkill(5, {}, {}, {});
    advance(1s);
    const Heard<Event::MainPlayerSkillCd> cooldowns;
    learn({5});
    ASSERT_EQ(cooldowns.size(), 1U);
    // 1500 ms less the second gone by leaves 500, and 500 of 1500 is the 33.3 percent below.
    EXPECT_EQ(cooldowns[0].time, 500);
    EXPECT_NEAR(skills().getSkillVoByPos(2)->getCdPercent(), 33.3, 0.1);
    EXPECT_TRUE(skills().isSkillCd(5));
    advance(1s);
    EXPECT_FALSE(skills().isSkillCd(5));

    seeSkill(player.id, 5, {});
    EXPECT_TRUE(skills().isSkillCd(5));
}

TEST_F(Skills, AGroupBlocksItsOtherSkillsEvenWhenTheUsedOneIsCleared) {
    row(5).gcd = row(6).gcd = 1;
    learn({5, 6, 7});
    skills().setSkillCd(5);
    receive(SC_PLAYER_SKILL_CLEARCD{.id = 5});
    // Clearing 5 does not lift the block of group 1, so 5 itself stays blocked along with 6.
    EXPECT_TRUE(skills().isSkillCd(5) && skills().isSkillCd(6));
    EXPECT_FALSE(skills().isSkillCd(7));
    advance(2s);
    EXPECT_FALSE(skills().isSkillCd(5) || skills().isSkillCd(6));
}

TEST_F(Skills, AWarSkillIsHeldUntilItIsTakenAway) {
    const Heard<Event::MainPlayerAddWarSkill> added;
    const Heard<Event::MainPlayerUpdateWarSkill> updated;
    receive(SC_PLAYER_UPDATE_SKILL_BF{.id = 40, .level = 1});
    receive(SC_PLAYER_UPDATE_SKILL_BF{.id = 40, .level = 2});
    // The first message adds the skill; the second finds the id already held and only updates it.
    EXPECT_TRUE(added.size() == 1 && updated.size() == 1);
    EXPECT_FALSE(skills().isSkillCd(40));
    receive(SC_PLAYER_DELSKILL_BF{.id = 40});
    EXPECT_FALSE(skills().getHasSkill(40));
}

}  // namespace
