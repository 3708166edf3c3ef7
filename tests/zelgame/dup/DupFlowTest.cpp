/*
 * Takes the player into dungeons and out again, and checks the state that the dungeon model keeps
 * on the way. Entry has three steps: the request notes the dungeon asked for, a granting reply
 * makes it the entered one, and the change of map starts the automatic battle. Going back to a
 * normal map clears both ids, and so the tests depend on sending these steps in order. The other
 * tests cover the order of dungeons and awards and the reading of map changes.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "protocol/DupProtocol.h"
#include "schema/dup_config.h"
#include "schema/item_data.h"
#include "schema/scene.h"
#include "support/InWorld.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"

// Named, so that its using-directive stays out of the other files built with it.
namespace DupFlowTests {

using namespace DupDefine;

class DupFlow : public InWorld {
protected:
    static constexpr int CAVE = 7101, SHRINE = 7102;
    // BOUNTY_B has the higher id but is listed first, which is what tells the table's order from
    // an order by id.
    static constexpr int STORY = 9201, LATER_STORY = 9202, BOUNTY_B = 9502, BOUNTY_A = 9501;
    static constexpr int GEM = 990101, RUNE = 990102;

    // GoogleTest constructs the fixture before it calls SetUp, so the rows are in place by then.
    DupFlow() {
        using enum MapConsts::MapType;
        constexpr int SMALL_MAP = 303;
        addRows<SceneRow>("scene", {{.id = CAVE, .type = MAP_TYPE_DUPLICATE, .resid = SMALL_MAP},
                                    {.id = SHRINE, .type = MAP_TYPE_DUPLICATE, .resid = SMALL_MAP}});
        // The default colours matter to the award test: a gem without a colour of its own counts
        // as 4, a rune as 1.
        addRows<ItemDataRow>("item_data", {{.id = GEM, .name = "Gem", .defaultcolor = 4},
                                           {.id = RUNE, .name = "Rune", .defaultcolor = 1}});
        // Listed out of order, so that the kinds' own orders show.
        addRows<DupConfigRow>(
            "dup_config",
            {{.id = LATER_STORY, .name = "Later", .type = TyroType, .mission_list = {{.map_id = SHRINE}}},
             {.id = STORY, .name = "Cave", .showsuccess = 1, .type = TyroType, .mission_list = {{.map_id = CAVE}}},
             {.id = BOUNTY_B, .name = "B", .type = BountyType, .mission_list = {{.map_id = SHRINE}}},
             {.id = BOUNTY_A, .name = "A", .type = BountyType, .mission_list = {{.map_id = SHRINE}}}});
    }

    static DupModel& model() { return DupMainController::getModel(); }
    static bool hooking() { return OnHookController::get().getIsAutoBattle(); }

    // Runs all three steps of an entry. The map has to be the one in the dungeon's mission list:
    // STORY goes with CAVE, BOUNTY_A with SHRINE.
    void enter(int dupId, int mapId) {
        DupMainController::get().requestEnterDup(dupId);
        receive(SC_DUP_APPLY{.result = 0, .dup_id = dupId});
        changeMap(mapId, {300, 300});
    }
};

TEST_F(DupFlow, EachKindKeepsItsDungeonsInItsOwnOrderAndKindsWithoutRowsHaveNoValueObject) {
    // The sample's own story dungeons have lower ids.
    const auto& stories = model().getDupVo(TyroType)->getDupIdList();
    EXPECT_TRUE(std::ranges::is_sorted(stories));
    EXPECT_EQ(std::vector<int>(stories.end() - 2, stories.end()), (std::vector<int>{STORY, LATER_STORY}));
    const auto& bounties = model().getDupVo(BountyType)->getDupIdList();
    // Bounties keep the order of the table, 9502 before 9501, where story dungeons are sorted by
    // id.
    EXPECT_EQ(std::vector<int>(bounties.end() - 2, bounties.end()), (std::vector<int>{BOUNTY_B, BOUNTY_A}));
    const std::size_t count = bounties.size();
    // The id is in the list already, so a second insert must leave the size as it was.
    model().getDupVo(BountyType)->insertDupId(BOUNTY_B);
    EXPECT_EQ(model().getDupVo(BountyType)->getDupIdList().size(), count);
    EXPECT_FALSE(model().getDupVo(11)) << "no such kind";
    EXPECT_EQ(model().getDupIDByMapId(CAVE), STORY);
    // A map that belongs to no dungeon gives an empty optional, not an id of 0.
    EXPECT_EQ(model().getDupIDByMapId(VILLAGE), std::nullopt);
}

TEST_F(DupFlow, MapChangesAreReadByTheKindsOfBothMaps) {
    using enum MapConsts::MapType;
    struct Case {
        int from, to;
        bool enter, exit;
    };
    // Only crossing the border between dungeon and other maps counts. Going from one dungeon map
    // to another is neither an entry nor an exit, and a boss map is no dungeon.
    for (const auto [from, to, enter, exit] : {Case{MAP_TYPE_NORMAL, MAP_TYPE_DUPLICATE, true, false},
                                               Case{MAP_TYPE_SAFE, MAP_TYPE_GUILD_DUPLICATE, true, false},
                                               Case{MAP_TYPE_CROSS_MUL_DUPLICATE, MAP_TYPE_NORMAL, false, true},
                                               Case{MAP_TYPE_DUPLICATE, MAP_TYPE_DUPLICATE, false, false},
                                               Case{MAP_TYPE_NORMAL, MAP_TYPE_BOSS, false, false}}) {
        EXPECT_EQ(DupModel::checkEnterDup(from, to), enter) << from << " to " << to;
        EXPECT_EQ(DupModel::checkExitDup(from, to), exit) << from << " to " << to;
    }
}

TEST_F(DupFlow, AwardsAreSortedByGroupThenByColourWithTheItemsOwnColourForNone) {
    // Group 2 comes first here but must end last, although its colour 5 is the highest. Within
    // group 1 the gem takes its default 4, one rune has its own 2 and the other falls back to 1,
    // so the amounts run 3, 4, 2.
    const std::vector<DupAwardGroup> groups{
        {.type = 2, .list = {{.tid = RUNE, .num = 1, .color = 5}}},
        {.type = 1, .list = {{.tid = RUNE, .num = 2}, {.tid = GEM, .num = 3}, {.tid = RUNE, .num = 4, .color = 2}}}};
    const auto awards = DupBaseVo::sortedAwards(groups);
    std::vector<std::pair<int, std::int64_t>> order;
    for (const auto& award : awards) order.emplace_back(award.awardType, award.reward.num);
    EXPECT_EQ(order, (std::vector<std::pair<int, std::int64_t>>{{1, 3}, {1, 4}, {1, 2}, {2, 1}}));
    // The colour taken from the item is also written into the award, not just used for sorting.
    EXPECT_EQ(awards.front().reward.color, 4);
}

TEST_F(DupFlow, AStoryDungeonIsEnteredFoughtAndLeftWithItsReport) {
    DupMainController::get().requestEnterDup(STORY);
    EXPECT_EQ(sent<CS_DUP_APPLY>().at(0).dup_id, STORY);
    // The request alone sets only the required id; the entered one waits for the reply.
    EXPECT_EQ(model().getRequireDupID(), STORY);

    receive(SC_DUP_APPLY{.result = 0, .dup_id = STORY});
    EXPECT_EQ(model().getEnterDupId(), STORY);
    changeMap(CAVE, {300, 300});
    EXPECT_TRUE(hooking());

    // Passing stops the automatic battle, and a delayed call takes it up again within three
    // seconds.
    receive(SC_DUP_PASS_PROMPT{});
    EXPECT_TRUE(model().getDupVo(TyroType)->getIsPass());
    EXPECT_FALSE(hooking());
    advance(std::chrono::seconds(3));
    EXPECT_TRUE(hooking());

    // Arriving on a normal map is what sends the report, once, and clears both ids.
    changeMap(VILLAGE, {1400, 900});
    EXPECT_EQ(sent<CS_DUP_REPORT>().size(), 1U);
    EXPECT_EQ(model().getEnterDupId(), 0);
    EXPECT_EQ(model().getRequireDupID(), 0);
}

TEST_F(DupFlow, LeavingBeforeThePendingCallsFireCancelsThem) {
    enter(STORY, CAVE);
    receive(SC_DUP_PASS_PROMPT{});
    changeMap(VILLAGE, {1400, 900});
    // Longer than the three seconds after which the battle resumes in a dungeon, so a call that
    // survived the exit would have fired by now.
    advance(std::chrono::seconds(5));
    EXPECT_FALSE(hooking());
}

TEST_F(DupFlow, RefusedAndUnknownEntriesEnterNothing) {
    receive(SC_DUP_APPLY{.result = 5, .dup_id = STORY});
    EXPECT_TRUE(showsText("今日进入次数已用完"));
    receive(SC_DUP_APPLY{.result = 99, .dup_id = STORY});
    // The reply grants the entry, but the dungeon has no row in the table, so it must not become
    // the entered one.
    receive(SC_DUP_APPLY{.result = 0, .dup_id = 123456});
    EXPECT_EQ(model().getEnterDupId(), 0);
    EXPECT_FALSE(takeWarnings().empty());
}

TEST_F(DupFlow, TheLobbyIsRefusedInsideADungeonAndForAClosedFunction) {
    enter(STORY, CAVE);
    EXPECT_FALSE(DupMainController::get().openEnter(ExpType));
    EXPECT_TRUE(showsText("副本中无法进行此操作"));
    // Back in the village the dungeon is no longer a reason to refuse, which leaves the closed
    // function as the one tested.
    changeMap(VILLAGE, {1400, 900});
    EXPECT_FALSE(DupMainController::get().openEnter(LimitType));
}

TEST_F(DupFlow, AReturnToLoginForgetsTheEnteredDungeon) {
    enter(BOUNTY_A, SHRINE);
    EXPECT_EQ(model().getEnterDupType(), BountyType);
    // The map is not changed here, so the login reset has to clear the dungeon by itself.
    game().doBackLogin();
    EXPECT_EQ(model().getEnterDupId(), 0);
    EXPECT_EQ(model().getEnterDupType(), 0);
}

}  // namespace DupFlowTests
