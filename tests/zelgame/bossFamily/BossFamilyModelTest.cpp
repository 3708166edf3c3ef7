/*
 * Checks the boss model that the controller hands out: how configuration rows become floors, how a
 * reported boss list orders and preselects bosses, and how stamina offers, follows and kill awards
 * are kept. The fixture adds one floor of its own to the sample tables before a test body runs.
 * The tests then set state through the model's setters and read it back without opening a page.
 * Calls within a test build on the state that earlier calls left, so their order matters.
 */
#include <tuple>

#include "schema/boss_family_config.h"
#include "schema/monster.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"

namespace {

constexpr int FLOOR_ONE = 5312;
constexpr int FLOOR_TWO = 5313;
/// A floor of three common bosses of levels 100, 110 and 120, added to the sample after its two floors.
constexpr int LADDER = 103;
constexpr int LOW = 900100, MID = 900110, HIGH = 900120;

BossFamilyBossRecord alive(int tid) {
    return {.tid = tid, .is_live = 1};
}

BossFamilyBossRecord dead(int tid) {
    return {.tid = tid, .is_live = 0, .refresh_time = 1};
}

class BossFamilyModelTest : public InGame {
protected:
    BossFamilyModelTest() {
        std::vector<MonsterRow> monsters;
        std::vector<BossFamilyConfigRow> rows;
        // The rows go in as HIGH, LOW, MID so that a floor sorted by level can be told from one
        // kept in table order. The level is derived from the tid: 900110 - 900000 = 110.
        for (const int tid : {HIGH, LOW, MID}) {
            monsters.push_back({.id = tid, .name = "阶梯首领", .type = 2, .level = tid - 900000});
            rows.push_back({.gravestone_tid = tid + 1000, .map_id = LADDER, .tid = tid});
        }
        addRows("monster", monsters);
        addRows("boss_family_config", rows);
    }

    static BossFamilyModel& model() { return BossFamilyController::getModel(); }
};

TEST_F(BossFamilyModelTest, FloorsAreRunsOfRowsWithTheirBossesByLevel) {
    EXPECT_EQ(model().getMapIdList(), (std::vector<int>{FLOOR_ONE, FLOOR_TWO, LADDER}));
    EXPECT_EQ(model().getFloorByMapId(FLOOR_TWO), 2);
    // 101 is no floor. The floor lookup answers that with nullopt, while the boss count below
    // answers with 0.
    EXPECT_EQ(model().getFloorByMapId(101), std::nullopt);
    // The count takes in the super bosses: seven common ones and two super ones make 9.
    EXPECT_EQ(model().getBossNumPerFloor(FLOOR_ONE), 9);
    EXPECT_EQ(model().getBossNumPerFloor(101), 0);
    EXPECT_EQ(model().getSuperBossListByMapId(FLOOR_ONE).size(), 2U);
    EXPECT_TRUE(model().getSuperBossListByMapId(FLOOR_TWO).empty());

    const auto& ladder = model().getBossListByMapId(LADDER);
    ASSERT_EQ(ladder.size(), 3U);
    EXPECT_EQ(std::tuple(ladder[0].row->tid, ladder[1].row->tid, ladder[2].row->tid), std::tuple(LOW, MID, HIGH));
    EXPECT_EQ(ladder[1].level, 110);

    EXPECT_EQ(model().getCfgByTid(540110), 1);
    EXPECT_EQ(model().getCfgByTid(12345), 0);
    EXPECT_EQ(model().getBossTidBy(541000), 540110);
    EXPECT_TRUE(model().isSuperBoss(540117));
    EXPECT_FALSE(model().isSuperBoss(540110));
    EXPECT_EQ(model().getMapIdByBossTid(540110), FLOOR_ONE);
    EXPECT_EQ(model().getMapIdByBossTid(540117), std::nullopt) << "super bosses are not searched";
}

TEST_F(BossFamilyModelTest, TheTraceOrderLeadsWithTheLivingAndTheSuperBossesAndLeavesOutTheUnreported) {
    // Rows 1 to 9 of the first floor: 540110 to 540116 common, 540117 and 540118 super.
    model().setBossList({dead(540110), alive(540111), dead(540117), alive(540118), dead(540112), alive(540113)});
    std::vector<int> order;
    // Places start at 1 and run without gaps, so the walk ends at the first empty answer. Living
    // common bosses 540111 and 540113 lead, then both super bosses whether alive or dead, then the
    // dead common 540110 and 540112. 540114 to 540116 were never reported and have no place.
    for (int n = 1; const auto boss = model().getCfgByOrder(FLOOR_ONE, n); ++n) order.push_back(boss->row->tid);
    EXPECT_EQ(order, (std::vector<int>{540111, 540113, 540117, 540118, 540110, 540112}));
    // Only the six reported bosses count, not the floor's nine.
    EXPECT_EQ(model().countInOrder(FLOOR_ONE), 6);
    EXPECT_FALSE(model().getCfgByOrder(FLOOR_ONE, 0));
}

TEST_F(BossFamilyModelTest, AFloorOpensOnTheLivingBossNearestThePlayersLevel) {
    // A positive result is a 1-based place among the common bosses by level; a negative one counts
    // the super bosses, so -2 is the second of them.
    const auto select = [](int level) { return model().getSelectBossIndex(LADDER, level); };
    model().setBossList({alive(LOW), alive(MID), alive(HIGH)});
    // Level 112 is 12, 2 and 8 away from the three bosses, so the second wins. Once MID is dead,
    // the choice is between 12 and 8 and falls on the third.
    EXPECT_EQ(select(112), 2);
    EXPECT_EQ(select(105), 1) << "an equal distance goes down";
    EXPECT_EQ(select(116), 3);
    model().setBossList({alive(LOW), dead(MID), alive(HIGH)});
    EXPECT_EQ(select(112), 3);
    model().setBossList({dead(LOW), dead(MID), dead(HIGH)});
    EXPECT_EQ(select(112), 1) << "none alive";

    // All three bosses are still dead from the list above, and level 100 would fit LOW exactly;
    // the follow outweighs both.
    model().setFollowBossList({HIGH});
    EXPECT_EQ(select(100), 3) << "a followed boss comes first";
    model().setFollowBossList({540111, 540118});
    EXPECT_EQ(model().getSelectBossIndex(FLOOR_ONE, 40), -2) << "a followed super boss before a common one";
    model().setFollowBossList({});
    // With no follow, a floor that has super bosses opens on the first of them, even though the
    // last list named only bosses of the ladder.
    EXPECT_EQ(model().getSelectBossIndex(FLOOR_ONE, 40), -1);
}

TEST_F(BossFamilyModelTest, TheStaminaOfferFollowsTheVipTable) {
    // `left` is what remains of the VIP level's allowance after `bought`; `hint` names the next
    // VIP level with a larger allowance, and that allowance.
    struct Case {
        int vip, bought, price, left;
        std::optional<std::pair<int, int>> hint;
    };
    // The rows imply allowances of 2 at VIP 8, 3 at VIP 9 and 4 at VIP 10 and 11. At VIP 8 with
    // one bought, 2 - 1 = 1 is left and the hint is (9, 3). VIP 10 has no hint because VIP 11
    // allows no more. The price goes with the number already bought: 50 for none, 60 after one,
    // 100 after three, and 0 once all four are used.
    for (const Case& c :
         {Case{8, 1, 60, 1, std::pair(9, 3)}, Case{9, 3, 100, 0, std::pair(10, 4)}, Case{11, 0, 50, 4, std::nullopt},
          Case{5, 0, 50, 0, std::pair(8, 2)}, Case{7, 0, 50, 0, std::pair(8, 2)}, Case{10, 4, 0, 0, std::nullopt}}) {
        model().setBuyTimes(c.bought);
        const StaminaOffer offer = model().staminaOffer(c.vip);
        EXPECT_EQ(offer.price, c.price) << "VIP " << c.vip;
        EXPECT_EQ(offer.left, c.left) << "VIP " << c.vip;
        EXPECT_EQ(offer.hint, c.hint) << "VIP " << c.vip;
    }
}

TEST_F(BossFamilyModelTest, AFourthFollowReplacesTheThird) {
    // Three follows fill the list, and a newcomer takes the last place, leaving the first two
    // alone.
    model().setFollowBossList({1, 2, 3});
    model().follow(4);
    EXPECT_EQ(model().getFollowBossList(), (std::vector<int>{1, 2, 4}));
    model().cancelFollow(2);
    EXPECT_EQ(model().getFollowBossList(), (std::vector<int>{1, 4}));
}

// A second follow of one boss (two taps before the first answer) moves it to the end, as the server keeps it: it is
// listed once, and one cancel ends it.
TEST_F(BossFamilyModelTest, FollowingAFollowedBossAgainListsItOnce) {
    // The list is full, but 4 is already in it, so following it again must not push 2 out.
    model().setFollowBossList({1, 4, 2});
    model().follow(4);
    EXPECT_EQ(model().getFollowBossList(), (std::vector<int>{1, 2, 4}));
    model().setFollowBossList({1});
    model().follow(4);
    model().follow(4);
    EXPECT_EQ(model().getFollowBossList(), (std::vector<int>{1, 4}));
    model().cancelFollow(4);
    EXPECT_FALSE(model().isFollowed(4));
}

TEST_F(BossFamilyModelTest, KillAwardsMergeByTemplateAndOnlyNewOnesLightTheDropButton) {
    // The last argument tells whether the award is new. With false it is stored, but neither the
    // red dot nor the count moves.
    model().setAllKillBossAward("k1", 540110, {{.tid = 10012, .count = 5}, {.tid = 2030001, .count = 1}}, false);
    EXPECT_FALSE(model().getBtnViewDropRedPoint());
    EXPECT_EQ(model().getRedNum(), 0);

    model().setAllKillBossAward("k2", 540111, {{.tid = 10012, .count = 2}}, true);
    model().setAllKillBossAward("k1", 540110, {{.tid = 10012, .count = 3}}, true);
    EXPECT_TRUE(model().getBtnViewDropRedPoint());
    EXPECT_EQ(model().getRedNum(), 2);
    ASSERT_EQ(model().getAllKillBoss().size(), 2U);
    EXPECT_EQ(model().getAllKillBoss().front().id, "k2") << "a known kill keeps its place";
    EXPECT_EQ(model().getKillAward("k1").size(), 2U);
    // The counts for 10012 add up to 5 + 3 = 8, and that entry stands last, after 2030001.
    EXPECT_EQ(model().getKillAward("k1").back().count, 8);

    // Awards carry no time of their own, so the sort takes it from the kill records of the bosses:
    // 900 for k1 comes before 100 for k2.
    model().setBossList({{.tid = 540110, .kill_record_list = {{.mon_id = "k1", .kill_time = 900}}},
                         {.tid = 540111, .kill_record_list = {{.mon_id = "k2", .kill_time = 100}}}});
    model().sortAllKillBoss();
    EXPECT_EQ(model().getAllKillBoss().front().id, "k1") << "newest first";
}

TEST_F(BossFamilyModelTest, OnlyABossThatWasDeadComesBack) {
    const Heard<Event::UpdateBossFamilyBoss> updates;
    model().updateBoss({.tid = 540110, .is_live = 1, .hp = 700});
    // No earlier record says that this boss was dead, so a living report is not a revival and the
    // id stays 0.
    EXPECT_EQ(updates.back().reliveBossID, 0);
    EXPECT_TRUE(model().getBossList().empty()) << "kept only once a list has come";
    EXPECT_EQ(model().getBossHp(540110), 700);

    model().setBossList({dead(540110)});
    model().updateBoss(alive(540110));
    EXPECT_EQ(updates.back().reliveBossID, 540110);
    // 540111 is not in the list, so again nothing is known to have been dead.
    model().updateBoss(alive(540111));
    EXPECT_EQ(updates.back().reliveBossID, 0);
}

}  // namespace
