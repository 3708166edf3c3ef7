// The server's side of the staged, field and multi-player dungeons: the boss challenge rated in stars, the tower and
// the limit dungeon climbed stage by stage, region tickets bought for gold, and a room of two players and a bot that
// fights one copy together.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/RoomHall.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "texts/common.h"

using namespace std::chrono_literals;

namespace {

// The item that a bought ticket puts into the bag. The region test counts it to see that an entry
// and a sweep each use one up.
constexpr int REGION_TICKET = 34010041;
// The map a player must stand on to enter a region dungeon, and the one he comes back to when he
// leaves it.
constexpr int EXTRATERRITORIAL_FIELD = 9101;
/// The level at which the extraterritorial field opens, with its region dungeons and their tickets.
constexpr int FIELD_LEVEL = 75;
// The type of the award group in a dungeon's report that carries the title.
constexpr int FAME_TITLE_GROUP = 4;
/// The level at which the tower's function opens.
constexpr int TOWER_LEVEL = 44;

// Drives the server with raw players instead of the game's pages: a test sends a request, lets a
// little time pass, and reads the replies collected so far. Because replies pile up, tests read
// the last one, or compare counts where a missing reply is what matters.
class StageDungeons : public AgainstServer {
protected:
    /// Bots stroll the village, where a room's call finds one.
    StageDungeons() : AgainstServer(Link::Memory, {.bots = 3}) {}

    dev::World& world() { return server.topic<dev::World>(); }

    // Strikes down the monsters that stand at the moment of the call. A wave that appears later
    // needs a call of its own, and with no monsters out nothing happens.
    void killAll(RawPlayer& player) {
        for (const auto monster : monstersOf(player)) kill(player, *monster);
    }
    // Leaving changes the map, so the player has to arrive again before he can go on to anything
    // else.
    void leave(RawPlayer& player) {
        player.send(CS_DUP_EXIT{});
        advance(0.1s);
        arrive(player);
    }
    /// The player opens a room of the wind dungeon, whose call brings one idle player, and takes it in; the called
    /// member's actor id once he stands beside the player on the room's copy, else nothing.
    std::string leadInACalledMember(RawPlayer& leader) {
        // The level comes first, since a room is refused to a player below what its dungeon and
        // the rooms' function ask.
        leader.gm("level 40");
        arrive(leader);
        leader.send(CS_MULTI_CREATE_ROOM{.dup_id = 4009});
        advance(0.1s);
        leader.send(CS_MULTI_RECRUIT{});
        advance(0.1s);
        const auto room = server.topic<dev::DupRoomHall>().roomOf(leader.id());
        const auto bots = room ? server.topic<dev::DupRoomHall>().botsOf(*room) : std::vector<std::string>{};
        // An expectation and not an assertion, because GoogleTest's fatal assertions need a
        // function that returns nothing. The next line ends the attempt instead, and callers
        // assert that the id is not empty.
        EXPECT_EQ(bots.size(), 1U) << "one called member";
        // The application is made only when exactly one bot was called, so a failed call does not
        // start a run as well.
        if (bots.size() != 1 || applyFor(leader, 4009) != dev::Dungeons::Granted) return {};
        arrive(leader);
        advance(1s);
        const auto bot = world().find(bots.front());
        // Sharing the map is not enough: the two places are compared whole, so a bot left behind
        // in the village yields the empty string.
        return bot && bot->place() == world().actorOf(leader.session())->place() ? bots.front() : std::string();
    }
    /// Enters the run the player was granted, clears it once its monsters are out, and leaves it.
    void clearRun(RawPlayer& player) {
        // Entry has to be granted beforehand. The pause comes before the blows because killAll
        // reaches just the monsters already out. The player ends outside the run, ready to apply
        // again.
        arrive(player);
        advance(4s);
        killAll(player);
        leave(player);
    }
};

// One won challenge is followed from the panel to the trace, the pass prompt, the report and back
// to the panel, where the remaining challenges go from 3 to 2.
TEST_F(StageDungeons, ABossChallengeIsRatedByItsTimeAndCountsAgainstTheDaysChallenges) {
    RawPlayer player(server, "stress");
    player.gm("level 60");
    arrive(player);
    player.send(CS_DUP_STRESS_PANEL{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_STRESS_PANEL>().back().remain_times, 3);

    ASSERT_EQ(applyFor(player, 1001), dev::Dungeons::Granted);
    arrive(player);
    EXPECT_FALSE(player.received<SC_DUP_STRESS_TRACE>().empty());
    advance(5s);
    killAll(player);
    // Exactly one prompt: none would mean that the run was not passed, and two that the pass was
    // counted twice.
    ASSERT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    leave(player);
    player.send(CS_DUP_REPORT{});
    player.send(CS_DUP_STRESS_PANEL{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_REPORT>().back().pass_time, 5) << "a quick run earns five stars";
    const auto panel = player.received<SC_DUP_STRESS_PANEL>().back();
    EXPECT_EQ(panel.remain_times, 2);
    // The stages are searched by dungeon id, so the check does not depend on their order in the
    // panel.
    EXPECT_EQ(std::ranges::find(panel.dup_stress_info, 1001, &DupStressStage::dup_id)->star, 5);
}

TEST_F(StageDungeons, ABossChallengeBeyondTheDaysChallengesIsRefused) {
    RawPlayer player(server, "thrice");
    player.gm("level 60");
    arrive(player);
    // The bound is the server's own constant, so the test follows a change of the limit. The runs
    // are left without a fight, which shows that a challenge is used up by entering and not by
    // winning.
    for (int challenge = 0; challenge < dev::StagePanels::STRESS_CHALLENGES; ++challenge) {
        ASSERT_EQ(applyFor(player, 1001), dev::Dungeons::Granted);
        arrive(player);
        leave(player);
    }
    EXPECT_EQ(applyFor(player, 1001), dev::Dungeons::NoRunsLeft);
    // A refusal must not leave a half-opened run behind.
    EXPECT_FALSE(server.topic<dev::Dungeons>().runOf(player.session()));
    player.gm("dupreset");
    EXPECT_EQ(applyFor(player, 1001), dev::Dungeons::Granted) << "a new day gives the challenges back";
}

TEST_F(StageDungeons, TheTowerIsClimbedFloorByFloorAndItsPanelFollows) {
    RawPlayer player(server, "tower");
    player.gm("level 40");
    arrive(player);
    // Level 40 is below the tower's 44, so the refusal comes from the level even though 7001 is
    // the first floor.
    EXPECT_EQ(applyFor(player, 7001), dev::Dungeons::LevelTooLow) << "the tower opens at its function's level";
    player.gm(fmt::format("level {}", TOWER_LEVEL));
    advance(0.1s);
    // The level now suffices, and what stands in the way is the floor below, 7001, not yet passed.
    EXPECT_EQ(applyFor(player, 7002), dev::Dungeons::PreviousStageFirst);
    ASSERT_EQ(applyFor(player, 7001), dev::Dungeons::Granted);
    arrive(player);
    advance(4s);
    killAll(player);
    ASSERT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    // Panels may have been sent already, for instance at the pass. Counting them here lets the
    // check below see exactly the one that follows the report.
    const std::size_t panels = player.received<SC_DUP_STRESS2_PANEL>().size();
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_STRESS2_PANEL>().size(), panels + 1) << "the panel comes after the report";
    const auto panel = player.received<SC_DUP_STRESS2_PANEL>().back();
    EXPECT_EQ(panel.pass_dupid, 7001);
    EXPECT_EQ(panel.next_dupid, 7002);
    leave(player);
    // The climb stands at 7002 now, so 7001 is refused with the same answer as a floor too high:
    // just the next floor is open.
    EXPECT_EQ(applyFor(player, 7001), dev::Dungeons::PreviousStageFirst) << "a floor passed today is not fought again";
    EXPECT_EQ(applyFor(player, 7002), dev::Dungeons::Granted);
}

// Going on is tried three times: before the floor is passed, then to a floor too far, then to the
// right one. The first gets no answer, the second a refusal, the third a grant.
TEST_F(StageDungeons, APassedFloorGoesOnToTheNextWithoutLeavingAndOnlyToTheNext) {
    RawPlayer player(server, "goon");
    player.gm(fmt::format("level {}", TOWER_LEVEL));
    arrive(player);
    ASSERT_EQ(applyFor(player, 7001), dev::Dungeons::Granted);
    arrive(player);
    player.send(CS_DUP_NEXT{.dup_id = 7002});
    advance(0.1s);
    // The one reply counted here belongs to the application for 7001, so the early request was
    // passed over without an answer.
    EXPECT_EQ(player.received<SC_DUP_APPLY>().size(), 1U) << "a floor not yet passed does not go on";

    advance(4s);
    killAll(player);
    ASSERT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    // Copied as a string before the player goes on, to be compared with the owner found on the
    // next floor.
    const std::string owner = *world().copyOwnerOf(player.session());
    player.send(CS_DUP_NEXT{.dup_id = 7003});
    advance(0.1s);
    // With 7001 passed the next floor is 7002; 7003 would skip one.
    EXPECT_EQ(player.received<SC_DUP_APPLY>().back().result, dev::Dungeons::PreviousStageFirst);

    // Taken just before the move, so that the difference of one belongs to this step alone.
    const auto leftBefore = player.received<SC_MAP_LEAVE>().size();
    player.send(CS_DUP_NEXT{.dup_id = 7002});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_APPLY>().back().result, dev::Dungeons::Granted);
    EXPECT_EQ(player.received<SC_DUP_APPLY>().back().dup_id, 7002);
    ASSERT_EQ(player.received<SC_MAP_LEAVE>().size(), leftBefore + 1);
    arrive(player);
    EXPECT_EQ(world().copyOwnerOf(player.session()), owner) << "still on the run's copy, with its way back";
    EXPECT_FALSE(monstersOf(player).empty()) << "the next floor's monsters";
    // The server's run must have moved on too, or the next pass would be booked on the floor
    // already passed.
    EXPECT_EQ(server.topic<dev::Dungeons>().runOf(player.session())->dupId, 7002);

    // Asked for while the run is already on 7002, the report still tells of 7001, the last floor
    // that was passed.
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_REPORT>().size(), 1U) << "the floor passed before is still reported";
    EXPECT_EQ(player.received<SC_DUP_REPORT>().back().dup_id, 7001);
}

TEST_F(StageDungeons, ANewDayClimbsTheTowerAnewAndASweepPaysTheFloorsPassedBefore) {
    RawPlayer player(server, "sweep");
    player.gm(fmt::format("level {}", TOWER_LEVEL));
    arrive(player);
    // Both floors are passed on the same day, which leaves the day's climb at 7003 with nothing
    // below it to sweep.
    for (const int floor : {7001, 7002}) {
        ASSERT_EQ(applyFor(player, floor), dev::Dungeons::Granted);
        clearRun(player);
    }
    player.send(CS_DUP_SWEEP{.dup_id = 7001});
    advance(0.1s);
    EXPECT_TRUE(player.received<SC_DUP_SWEEP>().empty()) << "nothing passed before today is left to sweep";

    player.gm("newday");
    advance(1s);
    player.send(CS_DUP_STRESS2_PANEL{});
    advance(0.1s);
    const auto fresh = player.received<SC_DUP_STRESS2_PANEL>().back();
    // The two fields part ways overnight: the day's climb starts again at 7001, while the highest
    // floor passed stays 7002.
    EXPECT_EQ(fresh.next_dupid, 7001);
    EXPECT_EQ(fresh.pass_dupid, 7002);
    EXPECT_EQ(applyFor(player, 7002), dev::Dungeons::PreviousStageFirst) << "the day's climb has not reached it";
    player.send(CS_DUP_SWEEP{.dup_id = 7001});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_SWEEP>().size(), 1U);
    // One request that names 7001 pays both floors passed before, 7001 and 7002, and so moves the
    // day's climb to 7003.
    EXPECT_EQ(player.received<SC_DUP_SWEEP>().back().sweep_list.size(), 2U);
    EXPECT_EQ(player.received<SC_DUP_STRESS2_PANEL>().back().next_dupid, 7003);
}

// Follows the sweeps by the running count of their replies: 1 after the first, 2 after the paid
// one, 3 on the next day, and still 3 once the cycle has ended.
TEST_F(StageDungeons, TheLimitPanelNamesItsCycleTableAndTheDaysTwoSweepsPayThePassedStages) {
    RawPlayer player(server, "limit");
    player.gm("level 40");
    player.gm("limitcycle 901");
    arrive(player);
    EXPECT_EQ(player.received<SC_DUP_LIMIT_PANEL>().back().dup_cfg_name, "new01_dup_limit_config");
    player.gm("limitcycle 1");
    // Choosing a cycle's table does not start the cycle, so the stage stays shut until one is
    // running.
    EXPECT_EQ(applyFor(player, 8001), dev::Dungeons::OutsideItsActivity) << "no cycle runs";
    player.gm("cycle 1");
    // A cycle just started is announced but not yet open. Moving the clock on brings the phase in
    // which the stages can be entered, and the seconds after it let the server take the step.
    player.gm("clocknext");
    advance(6s);
    ASSERT_EQ(applyFor(player, 8001), dev::Dungeons::Granted);
    arrive(player);
    EXPECT_FALSE(player.received<SC_DUP_LIMIT_BOSS_WARN>().empty());
    advance(4s);
    killAll(player);
    leave(player);
    player.send(CS_DUP_LIMIT_SWEEP{});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_LIMIT_SWEEP>().size(), 1U);
    EXPECT_EQ(player.received<SC_DUP_LIMIT_SWEEP>().back().award_list.size(), 3U);

    // The second sweep of the day is paid, a third is refused, and the next day gives both back.
    player.gm("gold 100");
    // Two requests go out and the count rises by one, from 1 to 2: the day's second sweep is paid,
    // the third refused.
    for (int sweep = 0; sweep < 2; ++sweep) player.send(CS_DUP_LIMIT_SWEEP{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_LIMIT_SWEEP>().size(), 2U);
    EXPECT_EQ(player.lastRefusal(), text::NoRunsLeftVipHint) << "the refusal is told, which frees the page's button";
    player.gm("newday");
    advance(1s);
    player.send(CS_DUP_LIMIT_PANEL{});
    advance(0.1s);
    const auto nextDay = player.received<SC_DUP_LIMIT_PANEL>().back();
    // A new day gives back both sweeps, and the first of them asks for no gold.
    EXPECT_EQ(nextDay.sweep_times, 2);
    EXPECT_EQ(nextDay.sweep_need_gold, 0);
    player.send(CS_DUP_LIMIT_SWEEP{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_LIMIT_SWEEP>().size(), 3U);

    // Once the cycle has ended, the day's second sweep, paid for, is refused.
    player.gm("cycleend");
    // The day's free sweep is spent by now. With gold in hand, a refusal cannot come from an empty
    // purse, so the ended cycle is what the check meets.
    player.gm("gold 100");
    advance(1s);
    player.send(CS_DUP_LIMIT_SWEEP{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_LIMIT_SWEEP>().size(), 3U) << "no cycle runs";
}

// The same stage is asked for twice at the same level. Only the cycle's phase differs between the
// refusal and the grant.
TEST_F(StageDungeons, WhileACycleRunsTheLimitStagesOpenInItsPhaseAndTakeTheirTableFromItsRound) {
    RawPlayer player(server, "cyclic");
    player.gm("level 40");
    arrive(player);
    player.gm("cycle 901");
    advance(0.1s);
    EXPECT_EQ(applyFor(player, 8001), dev::Dungeons::OutsideItsActivity) << "announced, not open yet";
    player.gm("clocknext");
    advance(6s);
    ASSERT_EQ(applyFor(player, 8001), dev::Dungeons::Granted);
    player.send(CS_DUP_LIMIT_PANEL{});
    advance(0.1s);
    const auto panel = player.received<SC_DUP_LIMIT_PANEL>().back();
    // The panel takes its number and its table from the running cycle here, without the table
    // being chosen by a command first.
    EXPECT_EQ(panel.cycle, 901);
    EXPECT_EQ(panel.dup_cfg_name, "new01_dup_limit_config");
}

TEST_F(StageDungeons, APassedLimitStageIsFoughtAgainButItsChestIsOpenedOnce) {
    constexpr int CHEST_STAGE = 8004;
    RawPlayer player(server, "chests");
    player.gm("level 40");
    arrive(player);
    player.gm("cycle 1");
    player.gm("clocknext");
    advance(6s);
    // The stages 8001 to 8004 are cleared in order, so the chest has been opened and a boss stage
    // lies behind the player before the two checks.
    for (int stage = 8001; stage <= CHEST_STAGE; ++stage) {
        ASSERT_EQ(applyFor(player, stage), dev::Dungeons::Granted) << stage;
        clearRun(player);
    }
    // The chest stage and the boss stage were both passed, yet they answer differently: the chest
    // is closed for good to this player, the boss is open to another fight.
    EXPECT_EQ(applyFor(player, CHEST_STAGE), dev::Dungeons::NotOpenToHim);
    EXPECT_EQ(applyFor(player, 8002), dev::Dungeons::Granted) << "a boss stage passed before is fought again";
}

TEST_F(StageDungeons, RegionTicketsAreBoughtForGoldAtRisingPricesUntilNoneAreLeft) {
    RawPlayer player(server, "region");
    player.gm("gold 1000");
    arrive(player);
    const std::int64_t gold = dev::baseData(player.session()).gold;
    player.send(CS_DUP_REGION_BUY{.dup_id = 9001});
    advance(0.1s);
    // Neither a reply nor a loss of gold: a purchase turned down for the level must not take its
    // price.
    EXPECT_TRUE(player.received<SC_DUP_REGION_BUY>().empty()) << "not before the field's function";
    EXPECT_EQ(dev::baseData(player.session()).gold, gold);
    player.gm(fmt::format("level {}", FIELD_LEVEL));
    // One request more than there are prices. The first costs 20 and the second 40, so the purse
    // loses 60 in all, and the third changes nothing.
    for (int round = 0; round < 3; ++round) player.send(CS_DUP_REGION_BUY{.dup_id = 9001});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_REGION_BUY>().size(), 2U) << "two prices in the table";
    EXPECT_EQ(dev::baseData(player.session()).gold, gold - 20 - 40);
    EXPECT_EQ(player.received<SC_DUP_REGION_PANEL>().back().ticket_list.front().times, 2);
}

TEST_F(StageDungeons, ARegionDungeonIsEnteredFromTheFieldWithATicketThatTheEntryUsesUp) {
    RawPlayer player(server, "regent");
    player.gm(fmt::format("level {}", FIELD_LEVEL));
    player.gm("gold 1000");
    arrive(player);
    // The level is already high enough here, so the map is what the refusal is about.
    EXPECT_EQ(applyFor(player, 9001), dev::Dungeons::WrongMap) << "only from the extraterritorial field";
    player.gm("map 9101");
    advance(0.1s);
    arrive(player);
    EXPECT_EQ(applyFor(player, 9001), dev::Dungeons::NoRunsLeft) << "no ticket yet";
    player.send(CS_DUP_REGION_BUY{.dup_id = 9001});
    advance(0.1s);
    // The ticket is in the bag, which leaves the missing clear of 9001 as the reason for the
    // refusal. The bag is checked after the grant that follows, so this refusal must not have used
    // the ticket up.
    EXPECT_EQ(applyFor(player, 9002), dev::Dungeons::PreviousStageFirst) << "the group's next grade, with its ticket";
    ASSERT_EQ(applyFor(player, 9001), dev::Dungeons::Granted);
    // Checked before the player arrives: the ticket goes with the grant and not with the pass.
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), REGION_TICKET), 0) << "the entry takes the ticket";
    arrive(player);
    killAll(player);
    ASSERT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    leave(player);
    // The run remembers where it was entered from. A player who came from the field is set down
    // there and not in the village.
    EXPECT_EQ(dev::baseData(player.session()).map_id, EXTRATERRITORIAL_FIELD) << "back to the field";

    player.send(CS_DUP_SWEEP{.dup_id = 9001});
    advance(0.1s);
    EXPECT_TRUE(player.received<SC_DUP_SWEEP>().empty()) << "a sweep needs a ticket too";
    // The two requests are handled in the order sent, so the sweep finds the ticket just bought.
    player.send(CS_DUP_REGION_BUY{.dup_id = 9001});
    player.send(CS_DUP_SWEEP{.dup_id = 9001});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_SWEEP>().size(), 1U);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), REGION_TICKET), 0);

    player.gm("newday");
    advance(1s);
    player.send(CS_DUP_REGION_BUY{.dup_id = 9001});
    advance(0.1s);
    // Two tickets were bought before midnight, as many as a day allows. A count of 1 therefore
    // shows that the purchases, and with them the prices, began anew.
    EXPECT_EQ(player.received<SC_DUP_REGION_BUY>().back().value, 1) << "a new day's first ticket is the cheapest";
}

// The trace message leads through the run: the wave index goes from 1 to 2 and then to 5 for the
// final boss, and each new wave is announced with a count-down before its monsters appear.
TEST_F(StageDungeons, TheExtraterritorialBossComesInWavesWithCountDownsThenTheFinalBossAndItsRanks) {
    RawPlayer player(server, "outer");
    player.gm("level 45");
    arrive(player);
    player.gm("dup 10001");
    advance(0.1s);
    arrive(player);
    const auto first = player.received<SC_DUP_REGION_MULTI_TRACE>().back();
    EXPECT_EQ(first.wave_index, 1);
    // The server's clock runs on while the map loads, so a second of the count-down may have gone.
    EXPECT_GE(first.wave_cd, 2) << "the begin count-down";
    EXPECT_LE(first.wave_cd, 3) << "the begin count-down";
    ASSERT_EQ(first.normal_boss.size(), 1U);
    ASSERT_EQ(first.final_boss.size(), 1U);
    EXPECT_EQ(first.final_boss.front().state, 0);
    EXPECT_EQ(player.received<SC_REGION_ADD_MONS>().back().list.size(), 1U) << "the wave's boss is marked";

    // Longer than the begin count-down, which is 3 seconds at most, so the first wave is standing
    // when the blows fall.
    advance(4s);
    killAll(player);
    // Read without letting time pass after the kill, so the count-down must be the full 10 and
    // needs no margin as the first one did.
    const auto second = player.received<SC_DUP_REGION_MULTI_TRACE>().back();
    EXPECT_EQ(second.wave_index, 2);
    EXPECT_EQ(second.wave_cd, 10) << "a pause before the next wave";
    EXPECT_FALSE(player.received<SC_REGION_REMOVE_MONS>().empty());
    EXPECT_TRUE(monstersOf(player).empty()) << "the next wave comes with the end of its count-down";
    // One second past the 10 of the pause. A shorter wait would leave killAll below with nothing
    // to strike.
    advance(11s);
    EXPECT_FALSE(monstersOf(player).empty());
    const auto ranks = player.received<SC_REGION_PLAYER_HURTRANK>().back();
    ASSERT_EQ(ranks.list.size(), 1U);
    EXPECT_GT(ranks.list.front().hurt, 0) << "the damage dealt";
    // With a single player in the copy, the total has to equal his own damage.
    EXPECT_EQ(ranks.total, ranks.list.front().hurt);

    killAll(player);
    EXPECT_EQ(player.received<SC_DUP_REGION_MULTI_TRACE>().back().wave_index, 5) << "the final boss";
    EXPECT_TRUE(player.received<SC_DUP_REGION_MULTI_TRACE>().back().normal_boss.empty());
    const auto life = player.received<SC_BOSS_HP>().back();
    EXPECT_GT(life.max_hp, 0);
    // The final boss's life is told as soon as its wave is announced, before a blow has been
    // struck, so it is still full.
    EXPECT_EQ(life.hp, life.max_hp);

    advance(11s);
    killAll(player);
    ASSERT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    EXPECT_EQ(player.received<SC_BOSS_HP>().back().hp, 0);
    leave(player);
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    const auto report = player.received<SC_DUP_REPORT>().back();
    // The lists are compared whole, so an entry too many or another order fails as well.
    const std::vector<DupParamEntry> expected{{1, 0}, {2, 1}, {3, 1}};
    EXPECT_EQ(report.params_list, expected) << "no guild's place, first of the players, won";
}

TEST_F(StageDungeons, TheTowersFifthFloorPaysAFameTitleOnItsFirstClearOnly) {
    RawPlayer player(server, "fame");
    player.gm(fmt::format("level {}", TOWER_LEVEL));
    arrive(player);
    // Each floor opens with the pass of the one below, so the five are climbed in order within one
    // day.
    for (int floor = 7001; floor <= 7005; ++floor) {
        ASSERT_EQ(applyFor(player, floor), dev::Dungeons::Granted) << floor;
        clearRun(player);
    }
    // The report tells of the last run passed, which is the fifth floor.
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    const auto groups = player.received<SC_DUP_REPORT>().back().award_list;
    const auto fame = std::ranges::find(groups, FAME_TITLE_GROUP, &DupAwardGroup::type);
    ASSERT_NE(fame, groups.end());
    ASSERT_EQ(fame->list.size(), 1U);
    // The title's id is taken from the report and then looked up in the bag, so the test ties what
    // was announced to what was given without naming the item.
    const int title = fame->list.front().tid;
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), title), 1);

    // An application would be refused, as the floor was passed today; the game master's command
    // lets him in all the same.
    player.gm("dup 7005");
    advance(0.1s);
    clearRun(player);
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    const auto again = player.received<SC_DUP_REPORT>().back().award_list;
    EXPECT_EQ(std::ranges::count(again, FAME_TITLE_GROUP, &DupAwardGroup::type), 0) << "a repeat pays no title";
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), title), 1);
}

TEST_F(StageDungeons, ARoomOfTwoPlayersAndABotFightsOneCopyPlaysOnAgainAndASweepTakesTheLastRun) {
    // A room's call brings only idle players of its dungeon's level.
    raiseBots(40);
    RawPlayer leader(server, "lead");
    RawPlayer mate(server, "mate");
    // Pointers, so that the loop works on the two players themselves; the same form is used for
    // leaving below.
    for (RawPlayer* player : {&leader, &mate}) {
        player->gm("level 40");
        arrive(*player);
    }
    leader.send(CS_DUP_MULTI_PANEL{});
    leader.send(CS_MULTI_CREATE_ROOM{.dup_id = 4009});
    advance(0.1s);
    ASSERT_FALSE(leader.received<SC_DUP_MULTI_PANEL>().empty());
    EXPECT_EQ(leader.received<SC_DUP_MULTI_PANEL>().back().left_count, 3);
    ASSERT_FALSE(leader.received<SC_MULTI_JOIN_ROOM>().empty());
    ASSERT_EQ(leader.received<SC_MULTI_JOIN_ROOM>().back().result, 0);
    // The server gives the room its number, and the mate needs it to join.
    const std::int64_t room = leader.received<SC_MULTI_ROOM_INFO>().back().room_id;
    mate.send(CS_MULTI_ROOMS{.dup_id = 4009});
    advance(0.1s);
    ASSERT_EQ(mate.received<SC_MULTI_ROOMS>().back().rooms.size(), 1U);
    mate.send(CS_MULTI_JOIN_ROOM{.dup_id = 4009, .room_id = room});
    leader.send(CS_MULTI_RECRUIT{});
    advance(0.1s);
    // The leader, the mate and the called bot make three.
    EXPECT_EQ(leader.received<SC_MULTI_ROOM_INFO>().back().members.size(), 3U) << "a bot answers the call";
    // The mate has joined but not declared himself ready. The bot needs no such step: once the
    // mate is ready, the room may enter.
    EXPECT_EQ(applyFor(leader, 4009), dev::Dungeons::RoomNotReady);
    mate.send(CS_MULTI_READY{.ready = 1});
    advance(0.1s);
    EXPECT_EQ(leader.received<SC_MULTI_READY>().back().ready, 1);

    EXPECT_EQ(applyFor(leader, 4001), dev::Dungeons::RoomNotReady) << "only into the room's own dungeon";
    // The leader's application serves the whole room: the mate sends none and still arrives on the
    // same copy.
    ASSERT_EQ(applyFor(leader, 4009), dev::Dungeons::Granted);
    arrive(leader);
    arrive(mate);
    EXPECT_EQ(world().actorOf(leader.session())->place(), world().actorOf(mate.session())->place());
    // Three bosses for three members together; a set for each would show more.
    EXPECT_EQ(monstersOf(leader).size(), 3U) << "one set of bosses for the room";
    EXPECT_FALSE(mate.received<SC_DUP_ENTER_CD>().empty());
    advance(4s);
    // The leader alone strikes the blows, and yet both players are told of the pass.
    killAll(leader);
    EXPECT_EQ(leader.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    EXPECT_EQ(mate.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    EXPECT_FALSE(mate.received<SC_DUP_MULTI_HURTRANK>().empty());

    for (RawPlayer* player : {&leader, &mate}) leave(*player);
    // Out of the run the member is ready again once he goes on; then the leader's going on takes the room in.
    EXPECT_EQ(leader.received<SC_MULTI_READY>().back().ready, 0);
    // The member goes on first, since leaving the run took back his readiness and a room that is
    // not ready does not enter.
    mate.send(CS_DUP_MULTI_CONTINUE{});
    leader.send(CS_DUP_MULTI_CONTINUE{});
    advance(0.1s);
    ASSERT_EQ(leader.received<SC_DUP_APPLY>().back().result, dev::Dungeons::Granted) << "the room plays on";
    arrive(leader);
    arrive(mate);
    EXPECT_EQ(world().actorOf(leader.session())->place(), world().actorOf(mate.session())->place());
    for (RawPlayer* player : {&leader, &mate}) leave(*player);

    mate.send(CS_MULTI_LEAVE_ROOM{});
    advance(0.1s);
    EXPECT_EQ(leader.received<SC_MULTI_LEAVE_ROOM>().size(), 1U);
    // Of the day's 3 runs two were used by entering, so one is left. The first request takes it,
    // and the second gets no reply.
    leader.send(CS_DUP_SWEEP{.dup_id = 4009});
    leader.send(CS_DUP_SWEEP{.dup_id = 4009});
    advance(0.1s);
    EXPECT_EQ(leader.received<SC_DUP_SWEEP>().size(), 1U) << "a sweep takes the day's last run";
    EXPECT_EQ(leader.received<SC_DUP_MULTI_PANEL>().back().left_count, 0);
}

// The idle players that a call brought fight beside the room, and their blows end a wave as the members' do.
TEST_F(StageDungeons, AWaveThatARoomsCalledMemberFinishesIsClearedForTheRoom) {
    raiseBots(40);
    RawPlayer leader(server, "lead");
    const std::string botId = leadInACalledMember(leader);
    ASSERT_FALSE(botId.empty());
    // Together with the second that passed while the party was led in, this gives the monsters
    // time to come out.
    advance(3s);
    const auto bot = world().find(botId);
    ASSERT_TRUE(bot);
    const auto monsters = monstersOf(leader);
    ASSERT_FALSE(monsters.empty());
    // The damage equals the monster's whole life and is credited to the bot, so the leader has no
    // part in ending the wave.
    for (const auto monster : monsters) server.topic<dev::Combat>().hurt(*monster, monster->hp, *bot);
    advance(0.1s);
    EXPECT_TRUE(monstersOf(leader).empty());
    EXPECT_EQ(leader.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    const auto traces = leader.received<SC_DUP_MULTI_TRACE>();
    ASSERT_FALSE(traces.empty());
    for (const auto& boss : traces.back().dup_boss) EXPECT_EQ(boss.state, 1) << "boss " << boss.tid << " down";
}

// However the room's run ends for its last player, the idle players who fought beside it go back to the town.
TEST_F(StageDungeons, TheCalledMembersOfARoomGoBackToTheTownWhenItsLastPlayerLeavesTheRoomOrTheGame) {
    raiseBots(40);
    // Both endings run against the same server, one after the other, so the second room has to
    // find an idle bot again.
    for (const bool leavesTheGame : {false, true}) {
        SCOPED_TRACE(leavesTheGame ? "the leader leaves the game" : "the leader leaves the room, then the dungeon");
        RawPlayer leader(server, leavesTheGame ? "gone" : "lead");
        const std::string botId = leadInACalledMember(leader);
        ASSERT_FALSE(botId.empty());
        if (leavesTheGame) {
            // The session ends without leaving room or dungeon first, so the server has to clear
            // up both by itself. The leader is not used after this.
            server.close(leader.session());
        } else {
            // The room is given up while its run still goes on, so the bots must be released by
            // the run's end and not by the room's.
            leader.send(CS_MULTI_LEAVE_ROOM{});
            advance(0.1s);
            leave(leader);
        }
        advance(1s);
        const auto bot = world().find(botId);
        ASSERT_TRUE(bot) << "the called member is still of the world";
        // Checking that the bot exists is not enough: he could still be standing in the abandoned
        // copy. His place must be the home map itself.
        EXPECT_EQ(bot->place(), dev::Place(dev::World::HOME_MAP));
    }
}

TEST_F(StageDungeons, APlayerWithoutRunsLeftOrBelowTheLevelJoinsNoRoomAndAMemberWhoRanOutHoldsItsRoomBack) {
    // The result with which the server answers a join, or the opening of a room, by a player whose
    // runs or level do not suffice.
    constexpr int NOT_QUALIFIED = 4;
    RawPlayer leader(server, "lead");
    RawPlayer spent(server, "spent");
    RawPlayer mate(server, "mate");
    for (RawPlayer* player : {&leader, &spent, &mate}) {
        player->gm("level 40");
        arrive(*player);
    }
    // Counts the runs straight into the player's saves instead of playing them, so that the day's
    // limit is reached without a single fight.
    const auto spendRuns = [this](RawPlayer& player) {
        dev::DupSaves saves = server.topic<dev::Dungeons>().savesOf(player.character());
        for (int run = 0; run < dev::DupRoomHall::RUNS_A_DAY; ++run) saves.countRun(4009);
    };
    leader.send(CS_MULTI_CREATE_ROOM{.dup_id = 4009});
    advance(0.1s);
    const std::int64_t room = leader.received<SC_MULTI_ROOM_INFO>().back().room_id;

    spendRuns(spent);
    spent.send(CS_MULTI_JOIN_ROOM{.dup_id = 4009, .room_id = room});
    advance(0.1s);
    ASSERT_FALSE(spent.received<SC_MULTI_JOIN_ROOM>().empty());
    EXPECT_EQ(spent.received<SC_MULTI_JOIN_ROOM>().back().result, NOT_QUALIFIED);

    mate.send(CS_MULTI_JOIN_ROOM{.dup_id = 4009, .room_id = room});
    // Sent right behind the join and handled after it, so the readiness already counts for the
    // room.
    mate.send(CS_MULTI_READY{.ready = 1});
    advance(0.1s);
    ASSERT_EQ(mate.received<SC_MULTI_JOIN_ROOM>().back().result, 0);
    // The mate invites the leader and also himself; neither may get an invitation, as both stand
    // in the room.
    for (RawPlayer* member : {&leader, &mate}) {
        mate.send(CS_MULTI_INVITE{.player_id = std::stoll(member->character().id())});
    }
    advance(0.1s);
    EXPECT_TRUE(leader.received<SC_MULTI_INVITE>().empty() && mate.received<SC_MULTI_INVITE>().empty())
        << "nobody is asked into the room he stands in";
    // The mate was qualified when he joined and is still marked ready. The limit is therefore
    // looked at again when the leader applies, and not just at the door.
    spendRuns(mate);
    EXPECT_EQ(applyFor(leader, 4009), dev::Dungeons::RoomNotReady) << "nobody plays past his day's runs";

    // Nor does anyone open a room, or have one opened by a quick join, for a dungeon above his level.
    RawPlayer low(server, "low");
    low.gm("level 40");
    arrive(low);
    low.send(CS_MULTI_CREATE_ROOM{.dup_id = 4011});
    low.send(CS_MULTI_QUICK_JOIN_ROOM{.dup_id = 4011});
    advance(0.1s);
    // Both requests are answered with a join result, so two replies are expected, and none of them
    // may leave the player in a room.
    ASSERT_EQ(low.received<SC_MULTI_JOIN_ROOM>().size(), 2U);
    EXPECT_EQ(low.received<SC_MULTI_JOIN_ROOM>().back().result, NOT_QUALIFIED);
    EXPECT_FALSE(server.topic<dev::DupRoomHall>().roomOf(low.session().character->id()));
    // The first dungeon asks less than the rooms' function, and its rooms wait for that function all the same.
    RawPlayer young(server, "young");
    // No level is granted to this player, unlike the others, so he is below what the rooms'
    // function asks.
    arrive(young);
    young.send(CS_MULTI_CREATE_ROOM{.dup_id = 4009});
    young.send(CS_MULTI_QUICK_JOIN_ROOM{.dup_id = 4009});
    // The room is the leader's and still exists, so all three ways into a room are tried: opening
    // one, a quick join and joining by number.
    young.send(CS_MULTI_JOIN_ROOM{.dup_id = 4009, .room_id = room});
    advance(0.1s);
    EXPECT_FALSE(server.topic<dev::DupRoomHall>().roomOf(young.session().character->id()));
}

}  // namespace
