#include "schema/drama.h"
#include "support/InGame.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"

namespace {

class DramaIndex : public InGame {
protected:
    static constexpr int STORY_DUNGEON = 1001;
    static constexpr int MOSS = 2001;
    static constexpr int EMBER = 2007;

    static DramaModel& dramas() { return DramaController::getModel(); }
    static int idOf(const std::optional<DramaEntry>& entry) { return entry ? entry->dramaId : 0; }
};

TEST_F(DramaIndex, EachKindOfStartFindsItsDrama) {
    EXPECT_EQ(idOf(dramas().getCreateRoleDrama()), 1);
    EXPECT_EQ(idOf(dramas().getTaskAcceptDrama(20001)), 2);
    EXPECT_EQ(idOf(dramas().getDupBeginDrama(STORY_DUNGEON)), 3);
    EXPECT_EQ(idOf(dramas().getDramaEndDrama(3)), 6);
    EXPECT_EQ(idOf(dramas().getTaskAcceptDrama(20002)), 0);
    EXPECT_EQ(idOf(dramas().getDupBeginDrama(2001)), 0);
    ASSERT_TRUE(dramas().getDrama(6));
    EXPECT_EQ(dramas().getDrama(6)->cmds.back().act, "exitDup");
    EXPECT_FALSE(dramas().getDrama(99));
}

TEST_F(DramaIndex, AKillDramaStartsAtItsCountedKillOnly) {
    dramas().enterDup(STORY_DUNGEON);
    std::vector<int> started;
    for (int kill = 1; kill <= 4; ++kill) started.push_back(idOf(dramas().onMonsterKilled(MOSS)));
    EXPECT_EQ(started, (std::vector{0, 0, 4, 0}));

    // Entering again counts afresh.
    dramas().enterDup(STORY_DUNGEON);
    EXPECT_EQ(idOf(dramas().onMonsterKilled(MOSS)), 0);
    EXPECT_EQ(idOf(dramas().onObjectGathered(3001)), 6);
    EXPECT_EQ(idOf(dramas().onPetObtained(101)), 5);
    EXPECT_EQ(idOf(dramas().onPetObtained(102)), 0);

    // Elsewhere only that dungeon's own dramas start, one of them at every kill.
    dramas().enterDup(4001);
    for (int kill = 1; kill <= 3; ++kill) {
        EXPECT_EQ(idOf(dramas().onMonsterKilled(MOSS)), 0);
        EXPECT_EQ(idOf(dramas().onMonsterKilled(EMBER)), 7);
    }
    EXPECT_EQ(idOf(dramas().onObjectGathered(3001)), 0);
}

}  // namespace
