/*
 * Checks how the drama model indexes the sample's groups by what starts them: a dungeon's entry,
 * the player's creation, a task, the end of another group, or an event inside a dungeon. Lookups
 * for one group give an optional pair and the dungeon lists an optional list; the fixture's
 * helpers reduce both to ids. The ids are those of the sample's rows, so inserting a row there
 * shifts them.
 */
#include "schema/drama.h"
#include "support/InGame.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"

namespace {

class DramaIndex : public InGame {
protected:
    static constexpr int STORY_DUNGEON = 201;
    /// Its entry scene is the first group, which shows the form of a group.
    static constexpr int FORM_DUNGEON = 999;

    static DramaModel& dramas() { return DramaController::getModel(); }
    // Gives 0 when nothing was found, so an expected 0 below means that no group starts.
    static int idOf(const std::optional<DramaPair>& pair) { return pair ? pair->group->getID() : 0; }
    // A missing list and an empty one both come out empty here, which is why absence is checked
    // with has_value() instead.
    static std::vector<int> idsOf(const std::optional<DramaPairs>& pairs) {
        std::vector<int> ids;
        for (const DramaPair& pair : pairs.value_or(DramaPairs{})) ids.push_back(pair.group->getID());
        return ids;
    }
};

TEST_F(DramaIndex, EachKindOfStartFindsItsGroup) {
    EXPECT_EQ(idOf(dramas().getBeginDramaByDupId(FORM_DUNGEON)), 1);
    EXPECT_EQ(idOf(dramas().getCreatePlayerDrama()), 2);
    EXPECT_EQ(idOf(dramas().getDramaByTaskId(20001)), 3);
    EXPECT_EQ(idOf(dramas().getBeginDramaByDupId(STORY_DUNGEON)), 4);
    EXPECT_EQ(idOf(dramas().getDramaByDramaEndId(2)), 12);
    EXPECT_EQ(idOf(dramas().getDramaByTaskId(20002)), 9);
    EXPECT_EQ(idOf(dramas().getDramaByTaskId(20003)), 0);
    EXPECT_EQ(idOf(dramas().getBeginDramaByDupId(2001)), 0);
    EXPECT_TRUE(dramas().hasDramaByDupId(STORY_DUNGEON));
    EXPECT_TRUE(dramas().hasDramaByDramaEndId(2));
    EXPECT_FALSE(dramas().hasDramaByDramaEndId(4));
    // Stops the test before the next line would dereference a missing group.
    ASSERT_TRUE(dramas().getGroup(7));
    const auto cmds = dramas().getGroup(7)->getCmds();
    EXPECT_EQ(cmds.front()->act, "enterDrama");
    // The step that leaves the dungeon comes just before the closing leaveDrama.
    EXPECT_EQ(cmds[cmds.size() - 2]->act, "exitDup");
    EXPECT_EQ(cmds.back()->act, "leaveDrama");
    EXPECT_FALSE(dramas().getGroup(99));
}

TEST_F(DramaIndex, TheDungeonListsHoldOnlyTheirConditionAndNeverStandEmpty) {
    EXPECT_EQ(idsOf(dramas().getKillMonsterDramaListByDupId(STORY_DUNGEON)), (std::vector{5, 8}));
    EXPECT_EQ(idsOf(dramas().getCollectDramaListByDupId(STORY_DUNGEON)), (std::vector{7}));
    EXPECT_EQ(idsOf(dramas().getNewPetDramaListByDupId(STORY_DUNGEON)), (std::vector{6}));
    EXPECT_FALSE(dramas().getCollectDramaListByDupId(4001).has_value());
    EXPECT_FALSE(dramas().getKillMonsterDramaListByDupId(2001).has_value());
}

}  // namespace
