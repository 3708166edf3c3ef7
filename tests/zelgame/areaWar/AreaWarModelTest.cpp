// The territory war's queries over the sample tables, without windows.
#include <gtest/gtest.h>

#include "schema/award.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"

namespace {

using namespace AreaWarConst;

// Fixture for the cases below: war() hands out the controller's model, so state set through one
// call is read back by the next query, and camp() builds building lists in the form setBuildList()
// takes.
class AreaWar : public InGame {
protected:
    static AreaWarModel& war() { return AreaWarController::getModel(); }

    /// The sample towers and flag of a camp: flag camp × 100 + 1, towers + 2 to + 4.
    static std::vector<TerritoryBuildRecord> camp(int camp, std::vector<std::int64_t> towerHps,
                                                  std::int64_t flagHp = 100) {
        std::vector<TerritoryBuildRecord> buildings{{.id = camp * 100 + 1, .camp = camp, .hp = flagHp}};
        for (std::size_t i = 0; i < towerHps.size(); ++i) {
            // Index 0 is the first tower, so for camp 2 the second entry gets id 2 × 100 + 2 + 1 =
            // 203. An empty list leaves the flag alone.
            buildings.push_back({.id = camp * 100 + 2 + static_cast<int>(i), .camp = camp, .hp = towerHps[i]});
        }
        return buildings;
    }
};

TEST_F(AreaWar, GoesForTheFirstStandingEnemyTowerAndThenTheFlag) {
    struct Case {
        int camp;
        std::vector<std::int64_t> enemyTowers;
        int target;
    };
    // With camp One the enemy ids start at 201, so {0, -5, 100} skips 202 and 203, as zero and
    // negative hp both count as fallen, and lands on 204. The flag is the target only once no
    // tower stands.
    const Case cases[] = {
        {One, {100, 100, 100}, 202},
        {One, {0, 100, 100}, 203},
        {One, {0, -5, 100}, 204},
        {One, {0, 0, 0}, 201},
        {One, {}, 201},  // towers the server never listed are not standing
        {Other, {100, 100, 100}, 102},
        {Other, {0, 0, 0}, 101},
    };
    for (const Case& test : cases) {
        war().setCamp(test.camp);
        auto buildings = camp(test.camp == One ? Other : One, test.enemyTowers);
        // The player's own towers are all at full hp, so a query that ignored the camp would pick
        // one of them when the enemy towers are down.
        const auto own = camp(test.camp, {100, 100, 100});
        buildings.insert(buildings.end(), own.begin(), own.end());
        buildings.push_back({.id = 999, .camp = Other, .hp = 100});  // no row: never a target
        war().setBuildList(buildings);

        // The ASSERT ends the test on an empty result, which keeps the dereferences after it
        // valid.
        const auto target = war().getCanAttackBuild();
        ASSERT_TRUE(target) << test.target;
        EXPECT_EQ(target->id, test.target);
        EXPECT_EQ(target->row->id, test.target);
        EXPECT_NE(target->row->camp, test.camp);
    }
}

TEST_F(AreaWar, ReadsTanksByTypeAndLevel) {
    EXPECT_EQ(AreaWarModel::getTankCfg(Def, 3)->id, 2003);
    EXPECT_EQ(AreaWarModel::getTankCfg(Atk, 1)->attack_skill, 930111);
    // A level without a row gives an empty result, not a neighbouring level.
    EXPECT_FALSE(AreaWarModel::getTankCfg(Atk, 9));
    EXPECT_FALSE(war().getTankCfg()) << "no tank reads row 1, which does not exist";

    // The overload without arguments looks up the stored type and level, so both are set first:
    // Def at level 2 finds 2002.
    war().setTankType(Def);
    war().setTankLv(2);
    EXPECT_EQ(war().getTankCfg()->id, 2002);
    EXPECT_EQ(AreaWarModel::getTankModel(Atk), 2180);
    EXPECT_EQ(AreaWarModel::getTankModel(Def), 2181);
    // A type with no model yields 0.
    EXPECT_EQ(AreaWarModel::getTankModel(3), 0);
}

TEST_F(AreaWar, FindsTheTerritoriesAndGiftsOfTheTables) {
    EXPECT_EQ(AreaWarModel::getAreaMax(), static_cast<int>(OCCUPY_AWARD_SHOW.size()));
    EXPECT_EQ(war().getNoMasterAreaID(), AreaWarModel::getAreaMax());
    for (const int award : OCCUPY_AWARD_SHOW) EXPECT_TRUE(ConfigManager::getAwardInfo(award)) << award;

    // In these rows the id is the first argument × 1000 plus the second, so (11, 4) gives 11004.
    // Either argument beyond the table gives an empty result.
    EXPECT_EQ(AreaWarModel::getWelfareAwardList(3, 2)->id, 3002);
    EXPECT_EQ(AreaWarModel::getWelfareAwardList(11, 4)->id, 11004);
    EXPECT_FALSE(AreaWarModel::getWelfareAwardList(3, 5));
    EXPECT_FALSE(AreaWarModel::getWelfareAwardList(12, 1));
}

TEST_F(AreaWar, KnowsEachCampsFlagNpcAndTotemOwner) {
    // The listener has to exist before the totem changes hands, or the count at the end would miss
    // events.
    const Heard<Event::UpdateAreaWarTotemBelong> heard;
    war().setCamp(Other);
    EXPECT_EQ(war().getMyFlagConfig()->id, 201);
    EXPECT_EQ(war().getNpcID(), NpcID::Other);
    EXPECT_EQ(AreaWarModel::getNpcID(Neutral), 0);
    EXPECT_EQ(AreaWarModel::getTotemConfig()->type, Totem);

    war().setTotemBelong(One);
    // Ownership is judged against the camp set above, Other, so a totem held by One is not the
    // player's.
    EXPECT_FALSE(war().isTotemBelongSelf());
    war().setTotemBelong(Other);
    EXPECT_TRUE(war().isTotemBelongSelf());
    // One event for each setTotemBelong() call; setCamp() and the queries add none.
    EXPECT_EQ(heard.size(), 2U);
}

}  // namespace
