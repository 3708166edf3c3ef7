// The territory war's rules and packets, without windows: gifts, attacks, the tank red dot, the main window's item
// looks, the donation bar, the war values, and what a return to the login screen forgets.
#include <gtest/gtest.h>

#include "protocol/AreaWarProtocol.h"
#include "support/Heard.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarGifts.h"
#include "zelgame/areaWar/model/AreaWarItemLooks.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"

namespace {

using namespace AreaWarConst;
using AreaWarGifts::GiftState;

// The ownerless land's territory id. The last test compares it with the id the model looks up
// itself, so the two must agree.
constexpr int NO_MASTER = 11;

// Server messages handed to receive() carry most of the state in; the tests then read it back from
// the model and the controller. A few tests call the model's setters directly where no message is
// needed.
class AreaWarRules : public GuildTest {
protected:
    static AreaWarModel& war() { return AreaWarController::getModel(); }
    static AreaWarController& controller() { return AreaWarController::get(); }

    /// The player's guild on territory `id` in `state`, as the war's info reports it.
    void standOn(int id, AreaState state, std::vector<int> taken = {}) {
        // Each report replaces the territories and the claims of the one before, so a call with an
        // empty `taken` makes gift 1 claimable again. Guild id "0" stands for no guild, which is
        // why the ownerless row carries it.
        receive(SC_TERRITORY_WAR_INFO{
            .cheer_guild_id = "0",
            .taken_list = std::move(taken),
            .territory_list =
                {{.territory_id = id, .state = static_cast<int>(state), .guild_id = GUILD_ID, .guild_name = "青云阁"},
                 {.territory_id = NO_MASTER, .state = static_cast<int>(AreaState::Station), .guild_id = "0"}},
            .war_num = 5});
    }
    // The monster id is derived from the building id, so building 203 is "m203". That string is
    // the key by which attack checks and destruction reports find the record again.
    static TerritoryBuildRecord building(int id, int camp, std::int64_t hp, std::int64_t max = 1000) {
        return {.id = id, .mon_id = "m" + std::to_string(id), .camp = camp, .hp = hp, .hp_max = max};
    }
};

TEST_F(AreaWarRules, AGiftWaitsByTerritoryStateRankAndTodaysDonation) {
    struct Case {
        int territory;
        AreaState state;
        int rank;
        std::int64_t donated;
        std::vector<int> taken;
        bool expected;
    };
    // Row by row, one condition tips the answer. With 0 donated and gift 1 claimed, the master's
    // gift (id 0) is all that can be waiting, so claiming it too turns the answer to false. In a
    // stationed territory gift 1 is the limit: 99999 donated opens nothing more once it is taken.
    const Case cases[] = {
        {3, AreaState::Occupy, GuildDefine::GUILD_POSITION_MAST, 0, {1}, true},  // the master's gift
        {3, AreaState::Occupy, GuildDefine::GUILD_POSITION_MAST, 0, {0, 1}, false},
        {3, AreaState::Occupy, 5, 2000, {1}, true},  // gift 2 at exactly its donation
        {3, AreaState::Occupy, 5, 1999, {1}, false},
        {3, AreaState::Station, GuildDefine::GUILD_POSITION_MAST, 500, {}, true},  // only gift 1
        {3, AreaState::Station, GuildDefine::GUILD_POSITION_MAST, 499, {}, false},
        {3, AreaState::Station, 5, 99999, {1}, false},
        {3, AreaState::Fight, GuildDefine::GUILD_POSITION_MAST, 99999, {}, false},
        {NO_MASTER, AreaState::Occupy, GuildDefine::GUILD_POSITION_MAST, 99999, {1}, false},
    };
    for (const Case& test : cases) {
        // The rows share one controller, so rank, donation and territories are set anew for each;
        // a value left out here would leak in from the previous row.
        join(test.rank);
        MainPlayData::get().todayGuildDonate = test.donated;
        // standOn() would give the player's guild a territory. Here the guild must be absent from
        // the list, so that the player falls back to the ownerless land, which has no gifts even
        // when occupied.
        if (test.territory == NO_MASTER) {
            receive(SC_TERRITORY_WAR_INFO{
                .cheer_guild_id = "0",
                .taken_list = test.taken,
                .territory_list = {
                    {.territory_id = NO_MASTER, .state = static_cast<int>(test.state), .guild_id = "0"}}});
        } else {
            standOn(test.territory, test.state, test.taken);
        }
        EXPECT_EQ(controller().isCanGetWelfare(), test.expected)
            << "territory " << test.territory << " state " << static_cast<int>(test.state) << " rank " << test.rank
            << " donated " << test.donated;
    }
}

TEST_F(AreaWarRules, GiftStatesFollowTheTerritoryAndTheClaims) {
    join(5);
    standOn(3, AreaState::Station);
    const auto area = war().getMainPlayerArea();
    // The donation is an argument, so one record can be tried at several amounts. The territory's
    // state is judged before the donation: gift 2 reads Lock at 99999, not CanGet.
    EXPECT_EQ(AreaWarGifts::giftState(area, 1, 500), GiftState::CanGet);
    EXPECT_EQ(AreaWarGifts::giftState(area, 1, 0), GiftState::NoDonate);
    EXPECT_EQ(AreaWarGifts::giftState(area, 2, 99999), GiftState::Lock) << "gift 2 needs an occupied territory";
    EXPECT_EQ(AreaWarGifts::masterState(area), AreaWarGifts::MasterState::Lock);

    standOn(3, AreaState::Occupy, {1});
    const auto held = war().getMainPlayerArea();
    // A claim outranks a missing donation: gift 1 is in the taken list, so it reads IsGet although
    // 0 is donated.
    EXPECT_EQ(AreaWarGifts::giftState(held, 1, 0), GiftState::IsGet);
    EXPECT_EQ(AreaWarGifts::giftState(held, 3, 4999), GiftState::NoDonate);
    EXPECT_EQ(AreaWarGifts::giftState(held, 3, 5000), GiftState::CanGet);
    EXPECT_EQ(AreaWarGifts::masterState(held), AreaWarGifts::MasterState::NotMaster);

    // Listening starts after the two info reports, so whatever they fired is not counted and the
    // single event belongs to the claim below.
    const Heard<Event::UpdateAreaWarWelfareRedDot> redDots;
    receive(SC_GET_TERRITORY_GIFT{.gift_id = 0});
    EXPECT_TRUE(controller().isGetMasterWelfare());
    // The claim is looked up outside the territory record, since the same `held` now gives another
    // answer. It is also checked before the rank: this player of rank 5 read NotMaster a moment
    // ago.
    EXPECT_EQ(AreaWarGifts::masterState(held), AreaWarGifts::MasterState::IsGet);
    EXPECT_EQ(redDots.size(), 1U);
}

// Between two thresholds the bar runs linearly between their marks. For 1250 that is (1250 - 500)
// / (2000 - 500) = 0.5 of the way, so 100 + 0.5 * 265 = 232.5. At the last threshold it jumps to
// the full 1000 instead of resting at 900.
TEST_F(AreaWarRules, TheDonationBarLiesBetweenTheGiftsMarks) {
    // Thresholds 500, 2000, 5000 and 10000 at the marks 100, 365, 630 and 900.
    for (const auto& [donated, expected] : {std::pair<std::int64_t, double>{0, 0},
                                            {250, 50},
                                            {500, 100},
                                            {1250, 232.5},
                                            {3500, 497.5},
                                            {9999, 899.946},
                                            {10000, 1000},
                                            {1200000, 1000}}) {
        // The tolerance must stay below 0.054, or 899.946 could no longer be told from the mark
        // 900.
        EXPECT_NEAR(AreaWarGifts::barValue(donated), expected, 0.01) << donated;
    }
}

TEST_F(AreaWarRules, OnlyEnemyBuildingsThatTheCoefficientReachesMayBeAttacked) {
    // The message carries the coefficient but not what each building demands of it; that belongs
    // to the building's id. Building 203 needs 30, 204 needs 60, and 201 lies above 30 but not
    // above 90.
    receive(SC_ENTER_TERRITORY_WAR{.camp = One,
                                   .destroy_k = 30,
                                   .build_list = {building(102, One, 500), building(203, Other, 500),
                                                  building(204, Other, 500), building(201, Other, 500)}});
    EXPECT_FALSE(controller().isBuildCanAttack("m102")) << "an own tower";
    EXPECT_TRUE(controller().isBuildCanAttack("m203")) << "coefficient 30 reaches 30";
    EXPECT_FALSE(controller().isBuildCanAttack("m204")) << "60 is above 30";
    EXPECT_FALSE(controller().isBuildCanAttack("m201"));
    EXPECT_TRUE(controller().isBuildCanAttack("monster-1")) << "no war building";
    // A value update changes the one key and keeps the building list from the entry, so m201 opens
    // up without entering again.
    receive(SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(ValueKey::DestroyK), .value = 90}}});
    EXPECT_TRUE(controller().isBuildCanAttack("m201"));
}

TEST_F(AreaWarRules, TheTankRedDotNeedsTheForcedFlagNoTankAndEnoughResource) {
    struct Case {
        bool forced;
        int tank;
        std::int64_t resource;
        bool expected;
    };
    // 100 and 99 sit on either side of the price. The last two rows have resource to spare, so the
    // missing flag and the tank already owned decide them alone.
    for (const Case& test : {Case{true, 0, 100, true}, Case{true, 0, 99, false}, Case{false, 0, 500, false},
                             Case{true, Atk, 500, false}}) {
        war().setForceShowRedDot(test.forced);
        war().setTankType(test.tank);
        war().setResource(test.resource);
        EXPECT_EQ(controller().isShowTankRedDot(), test.expected) << test.resource;
    }
}

TEST_F(AreaWarRules, EnteringCountsStandingTowersAndAFallenTowerLowersItsCamp) {
    const Heard<Event::UpdateAreaWarTowerCount> counts;
    // Of camp One's records, tower 102 has fallen with 0 hit points and 101 is the flag, so 103
    // with 5 left is the one tower counted. The other camp's living records are the totem and an
    // unknown building, which leaves it at 0.
    receive(SC_ENTER_TERRITORY_WAR{
        .camp = One,
        .build_list = {building(102, One, 0), building(103, One, 5), building(202, Other, 0),
                       building(101, One, 800, 1000), building(301, Other, 40, 100), building(999, Other, 10)}});
    EXPECT_EQ(war().getTowerCount(One), 1);
    EXPECT_EQ(war().getTowerCount(Other), 0);
    // The entry announces its counts in two events, not one for each of the six records.
    EXPECT_EQ(counts.size(), 2U);
    EXPECT_EQ(war().getFlagHp(One), 800);
    EXPECT_EQ(war().getFlagHpMax(One), 1000);
    // The list holds no flag of the other camp, so its maximum stays at the default.
    EXPECT_EQ(war().getFlagHpMax(Other), AreaWarModel::DEFAULT_HP_MAX);
    EXPECT_EQ(war().getTotemHp(), 40);
    EXPECT_EQ(war().getTotemBelong(), Other) << "the totem's owner is its record's camp";
    takeWarnings();  // building 999 has no row

    const Heard<Event::DestroyAreaWarTower> fallen;
    receive(SC_TERRITORY_WAR_DESTROY_BUILD{.mon_id = "m101"});
    EXPECT_TRUE(fallen.empty()) << "a flag is no tower";
    EXPECT_EQ(war().getTowerCount(One), 1);
    receive(SC_TERRITORY_WAR_DESTROY_BUILD{.mon_id = "m103"});
    ASSERT_EQ(fallen.size(), 1U);
    EXPECT_EQ(fallen.front().camp, One);
    EXPECT_EQ(war().getTowerCount(One), 0);
    // A monster id that matches no building is ignored: no event is fired and no count changes.
    receive(SC_TERRITORY_WAR_DESTROY_BUILD{.mon_id = "nothing"});
    EXPECT_EQ(fallen.size(), 1U);
}

TEST_F(AreaWarRules, ScoreChangesCarryTheirDeltaAndCampValuesTheirCamp) {
    const Heard<Event::UpdateAreaWarScore> scores;
    // Each delta is the new score less the stored one: 150 - 120 = 30 and 100 - 150 = -50. The
    // first score has nothing to be compared with and reports 0 rather than a gain of 120.
    war().setScore(120);
    war().setScore(150);
    war().setScore(100);
    ASSERT_EQ(scores.size(), 3U);
    EXPECT_EQ(scores.at(0).deltaValue, 0) << "nothing was stored before";
    EXPECT_EQ(scores.at(1).deltaValue, 30);
    EXPECT_EQ(scores.at(2).deltaValue, -50);

    receive(SC_TERRITORY_WAR_SCENE_UPDATE_VALUE{{{.key = static_cast<int>(SceneKey::TotalScore), .camp = 2, .value = 7},
                                                 {.key = static_cast<int>(SceneKey::FlagHp), .camp = 1, .value = -3},
                                                 {.key = 99, .camp = 1, .value = 5}}});
    EXPECT_EQ(war().getTotalScore(Other), 7);
    EXPECT_EQ(war().getFlagHp(One), 0) << "negative hit points count as 0";
    // The count is held at 0 from below, as the hit points are.
    war().setTowerCount(One, -1);
    EXPECT_EQ(war().getTowerCount(One), 0);
}

TEST_F(AreaWarRules, TheScoreStageIsTheFirstAboveTheScore) {
    // A score equal to a stage's mark has passed it: 100 already shows stage 2. From 1500 on no
    // mark lies above the score, so the last stage stays shown and allReached tells the two cases
    // apart.
    for (const auto& [score, stage, all] :
         {std::tuple{0, 1, false}, {100, 2, false}, {1499, 5, false}, {1500, 5, true}, {9999, 5, true}}) {
        const AreaWarScoreStage shown = AreaWarModel::getScoreStage(score);
        // The row is dereferenced below, so a missing one has to stop the test here.
        ASSERT_TRUE(shown.row);
        EXPECT_EQ(shown.row->id, stage) << score;
        EXPECT_EQ(shown.allReached, all) << score;
    }
}

TEST_F(AreaWarRules, ItemLooksFollowTheFirstTerritoryOnly) {
    using namespace AreaWarItemLooks;
    const auto area = [](AreaState state, const char* guild) {
        return std::optional<TerritoryRecord>{{.state = static_cast<int>(state), .guild_id = guild}};
    };
    struct Case {
        std::optional<TerritoryRecord> first, second;
        ItemLook expected;
    };
    // The state is read from the first territory, but the second one's guild still counts: rows
    // three and four differ in nothing else, and a pair without any guild becomes NoContest. Two
    // missing territories read as Prepare instead.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {Prepare, Target::Station}},
        {area(AreaState::Empty, "5"), area(AreaState::Fight, "6"), {Prepare, Target::Station}},
        {area(AreaState::Station, "0"), area(AreaState::Station, "0"), {NoContest}},
        {area(AreaState::Station, "0"), area(AreaState::Station, "6"), {Station, Target::WarOpens}},
        {area(AreaState::Occupy, "5"), std::nullopt, {Occupy, Target::Restation}},
        {area(AreaState::Fight, "5"), area(AreaState::Fight, "6"), {Fight, Target::WarEnds, true}},
        {area(AreaState::Fight, "0"), std::nullopt, {NoContest}},
    };
    for (const Case& test : cases) EXPECT_EQ(ofPair(test.first, test.second), test.expected);
    EXPECT_EQ(ofNoMaster(std::nullopt, false), (ItemLook{Occupy}));
    EXPECT_EQ(ofNoMaster(area(AreaState::Empty, "0"), true), (ItemLook{NoContest}));
    // Guild "0" is normal for the ownerless land, so a fight there shows as Fight, where the same
    // record in a pair gives NoContest.
    EXPECT_EQ(ofNoMaster(area(AreaState::Fight, "0"), false), (ItemLook{Fight, Target::WarEnds, true}));
}

TEST_F(AreaWarRules, TheAwardLogIsAskedOnceWhenLeavingAfterTheWarsEnd) {
    const auto leave = [] {
        fireGlobalEvent(
            Event::MapChange{.oldMapType = MapConsts::MAP_TYPE_AREA_WAR, .mapType = MapConsts::MAP_TYPE_NORMAL});
    };
    leave();
    EXPECT_TRUE(sent<CS_TERRITORY_WAR_AWARD_LOG>().empty()) << "no war has ended";
    // The end of the war only arms the request. The first leave sends it and uses it up, so the
    // second leave adds nothing.
    receive(SC_TERRITORY_WAR_OVER{});
    leave();
    leave();
    EXPECT_EQ(sent<CS_TERRITORY_WAR_AWARD_LOG>().size(), 1U);
}

TEST_F(AreaWarRules, TheWarsAutoFightEndsWithTheWarsMap) {
    const auto change = [](int from, int to) { fireGlobalEvent(Event::MapChange{.oldMapType = from, .mapType = to}); };
    OnHookController& hook = OnHookController::get();
    // Without a running auto fight the final check would pass for the wrong reason.
    ASSERT_TRUE(hook.startOnHook());
    change(MapConsts::MAP_TYPE_NORMAL, MapConsts::MAP_TYPE_NORMAL);
    EXPECT_TRUE(hook.getIsAutoBattle()) << "a walk from field to field fights on";
    // Both changes lead to a normal map; the map being left is what ends the fight.
    change(MapConsts::MAP_TYPE_AREA_WAR, MapConsts::MAP_TYPE_NORMAL);
    EXPECT_FALSE(hook.getIsAutoBattle()) << "back in the village after the war";
}

TEST_F(AreaWarRules, AReturnToLoginForgetsTheLastAccountsWar) {
    join(GuildDefine::GUILD_POSITION_MAST);
    standOn(3, AreaState::Occupy, {0, 1});
    receive(SC_TERRITORY_WAR_CHEER_GUILD{.guild_id = "55"});
    // Camp, resource and tank level all differ from the values expected after the reset, so a
    // field that was not cleared shows up.
    receive(SC_ENTER_TERRITORY_WAR{.camp = Other, .resource = 400, .tank_lv = 3});
    receive(SC_TERRITORY_WAR_OVER{});
    controller().backLogin();
    controller().reconnect();

    EXPECT_EQ(war().getCheerGuild(), "0");
    EXPECT_TRUE(war().getTakenWelfare().empty());
    EXPECT_TRUE(war().getArea().empty());
    EXPECT_EQ(war().getCamp(), One);
    EXPECT_EQ(war().getTankLv(), 1);
    EXPECT_EQ(war().getResource(), 0);
    EXPECT_EQ(war().getWarNum(), AreaWarModel::DEFAULT_WAR_NUM);
    EXPECT_EQ(war().getNoMasterAreaID(), NO_MASTER) << "the table lookups stay";
    // The war's end received above had armed the award log request. If the reset kept that flag,
    // this leave would ask for the log on behalf of the next account.
    fireGlobalEvent(
        Event::MapChange{.oldMapType = MapConsts::MAP_TYPE_AREA_WAR, .mapType = MapConsts::MAP_TYPE_NORMAL});
    EXPECT_TRUE(sent<CS_TERRITORY_WAR_AWARD_LOG>().empty()) << "the next account fought no war";
}

}  // namespace
