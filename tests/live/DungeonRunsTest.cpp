// The server's side of a dungeon run: entry by the kind's rules, a copy of its own, the monsters, the pass, the awards
// given once, the report and the way out.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/scene.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

using namespace std::chrono_literals;

namespace {

// These ids and amounts are compared with what the server answers from its own data, so a changed
// row there must be followed here.
constexpr int STORY_DUNGEON = 201;
constexpr int STORY_MAP = 2001;
constexpr int BRANCH_STORY_DUNGEON = 202;
constexpr int COPPER = 10012;
// The first pass pays 3000 and the next one 1000, so two clears leave the player 4000 above where
// he began.
constexpr int FIRST_CLEAR_COPPER = 3000;
constexpr int REPEAT_COPPER = 1000;
constexpr int EXP_DUNGEON = 6001;
constexpr int TWO_MAP_EXP_DUNGEON = 6004;
constexpr int BOSS_MAP = 2007;
constexpr int VIP_DUNGEON = 3101;
constexpr int ADVANCE_DUNGEON = 5001;
/// The level at which the advance dungeons' function opens.
constexpr int ADVANCE_LEVEL = 34;
constexpr int SMALL_EXP_PILL = 5040001;
constexpr int HALF_AGAIN_BUFF = 90001;
constexpr int DUNGEON_EXP_SOURCE = 8;
constexpr int HELP_AWARD_COPPER = 2000;
constexpr int BOUNTY_TASK = 50002;
constexpr int BOUNTY_DUNGEON = 5501;

// The fixture reaches into the server's own topics as well as its messages. A test therefore acts
// as a player does, by sending and then advancing the clock, but can check the bag, the world and
// the saves directly.
class DungeonRuns : public AgainstServer {
protected:
    dev::World& world() { return server.topic<dev::World>(); }
    dev::Dungeons& dungeons() { return server.topic<dev::Dungeons>(); }

    // Read from the server's bag and not from a message, so a payment that was never announced
    // would show here too.
    std::int64_t copperOf(RawPlayer& player) { return server.topic<dev::Bag>().count(player.session(), COPPER); }

    // Fights a dungeon whose monsters all stand there on arrival, then leaves it. An ASSERT in a
    // helper ends the helper only: after a refused entry the calling test still goes on, with
    // nothing cleared.
    void clear(RawPlayer& player, int dupId) {
        ASSERT_EQ(applyFor(player, dupId), dev::Dungeons::Granted);
        arrive(player);
        // The list is taken once, before the first kill. Monsters that come as a later wave are
        // not in it, so dungeons with waves or stages need a loop that asks again.
        for (const auto monster : monstersOf(player)) kill(player, *monster);
        player.send(CS_DUP_EXIT{});
        advance(0.1s);
        arrive(player);
    }

    // The character keeps its id as text, while the help messages carry it as a number. The
    // session must already have a character, and stoll throws if the text does not begin with a
    // number.
    std::int64_t wireId(RawPlayer& player) { return std::stoll(player.session().character->id()); }

    // Spends a run without a kill. The exit needs its own moment of server time and a second
    // arrival before another entry can be asked for.
    void enterAndLeave(RawPlayer& player, int dupId) {
        ASSERT_EQ(applyFor(player, dupId), dev::Dungeons::Granted);
        arrive(player);
        player.send(CS_DUP_EXIT{});
        advance(0.1s);
        arrive(player);
    }

    /// Uses the day's time in the exp dungeons up to so many seconds, as runs fought through it would have.
    void leaveExpTime(RawPlayer& player, int seconds) {
        // The panel is asked for afresh, so that the last one received tells the time left now and
        // not at some earlier moment.
        player.send(CS_DUP_EXP_PANEL{});
        advance(0.1s);
        const int left = player.received<SC_DUP_EXP_PANEL>().back().remain_time;
        // The saved number is seconds used, kept under the kind and so shared by the exp dungeons.
        // With 100 seconds left and 40 wanted, 60 are added as used. Asking for more than is left
        // would add a negative number and give time back.
        dungeons().savesOf(*player.session().character).daily(dev::DupSaves::kindKey(DupDefine::ExpType), "seconds") +=
            left - seconds;
    }
};

TEST_F(DungeonRuns, AStoryRunIsFoughtOnItsOwnCopyPaidOnceReportedAndLeftForWhereItBegan) {
    RawPlayer player(server, "dupsto");
    arrive(player);
    takeStoryDungeonTask(player);
    // Taken before the entry, since this is the place the exit must bring him back to.
    const PlayerBaseData before = dev::baseData(player.session());
    const std::int64_t copper = copperOf(player);

    ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
    // The message names the map he is sent to, not the one he leaves: the dungeon's map here, and
    // his old map after the exit.
    EXPECT_EQ(player.received<SC_MAP_LEAVE>().back().map_id, STORY_MAP);
    arrive(player);
    const auto monsters = monstersOf(player);
    ASSERT_EQ(monsters.size(), 4U);
    EXPECT_EQ(monstersOf(player, true).size(), 1U)
        << "the story's herb stands beside them, and the pass waits not for it";
    EXPECT_NE(world().actorOf(player.session())->copy, 0) << "a copy of the player's own";
    // This has to be looked at before the clock moves on, as the rest is a point in time that soon
    // passes.
    EXPECT_TRUE(std::ranges::all_of(monsters, [&](const auto monster) { return monster->restsUntil > server.now(); }))
        << "the monsters wait out the begin count-down";

    const auto firstTrace = player.received<SC_DUP_TYRO_TRACE>().back();
    // The end is a moment on the server's clock in whole seconds, not a length, so it is compared
    // with now plus the 300 seconds.
    EXPECT_GE(firstTrace.end_time, server.wholeNow() + 300);
    // Goals group the monsters by template: the four found above make two goals, and the first of
    // them wants 3.
    ASSERT_EQ(firstTrace.monster_list.size(), 2U) << "one goal a monster template";
    EXPECT_EQ(firstTrace.monster_list.front().total, 3);

    for (const auto monster : monsters) kill(player, *monster);
    const auto lastTrace = player.received<SC_DUP_TYRO_TRACE>().back();
    EXPECT_TRUE(std::ranges::all_of(lastTrace.monster_list, [](const auto& goal) { return goal.count == goal.total; }));
    EXPECT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    // The pass itself pays. The balance is already 3000 higher here, before any exit or report.
    EXPECT_EQ(copperOf(player), copper + FIRST_CLEAR_COPPER);

    player.send(CS_DUP_EXIT{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_MAP_LEAVE>().back().map_id, before.map_id);
    arrive(player);
    EXPECT_EQ(dev::baseData(player.session()).pos_x, before.pos_x);
    // Both requests go out after the exit, so the run's result must outlast the run until it has
    // been told. The first request uses it up and the second gets no answer.
    player.send(CS_DUP_REPORT{});
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_REPORT>().size(), 1U) << "one report a run";
    EXPECT_EQ(player.received<SC_DUP_REPORT>().front().dup_id, STORY_DUNGEON);
    EXPECT_EQ(copperOf(player), copper + FIRST_CLEAR_COPPER) << "leaving pays nothing more";

    EXPECT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::NotOpenToHim) << "its task is done";
    // Taking the task again opens the entry again, but the record of the first clear stays, which
    // is why the next pass pays 1000 and not 3000.
    takeStoryDungeonTask(player);
    ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    for (const auto monster : monstersOf(player)) kill(player, *monster);
    EXPECT_EQ(copperOf(player), copper + FIRST_CLEAR_COPPER + REPEAT_COPPER) << "a repeated clear pays less";
}

TEST_F(DungeonRuns, ARunGoesOnWhileAClientInTheSameProcessStartsAgain) {
    RawPlayer player(server, "duprst");
    arrive(player);
    takeStoryDungeonTask(player);
    ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
    // The client's tables end with its run; the server's run must not have been read from them.
    launch();
    logIn("first");
    // The arrival on the dungeon's map comes only after the client has started again, so the
    // monsters counted next are found with the client's earlier tables gone.
    arrive(player);
    EXPECT_EQ(monstersOf(player).size(), 4U);
}

TEST_F(DungeonRuns, AnEntryIsRefusedWithTheReason) {
    RawPlayer player(server, "dupnot");
    arrive(player);
    EXPECT_EQ(applyFor(player, 998), dev::Dungeons::NoSuchDungeon);
    player.gm("level 5");
    advance(0.1s);
    // The same level 5 character gets two different reasons: the branch dungeon wants a higher
    // level, while the story dungeon below lacks only its task.
    EXPECT_EQ(applyFor(player, BRANCH_STORY_DUNGEON), dev::Dungeons::LevelTooLow);
    EXPECT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::NotOpenToHim) << "without the task that sends him";
    takeStoryDungeonTask(player);
    ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    EXPECT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::AlreadyInside);
    // The single message is the one from the granted entry; the refusals before and after it added
    // none.
    EXPECT_TRUE(player.received<SC_MAP_LEAVE>().size() == 1) << "a refusal moves nobody";
}

TEST_F(DungeonRuns, TheClockRunningOutPromptsTheExitOnceAndADeathRevivesInside) {
    RawPlayer player(server, "duplat");
    arrive(player);
    takeStoryDungeonTask(player);
    ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    // Kept before the death, to be compared with where he stands after the revival. Had he been
    // sent out of the dungeon, the two would differ.
    const dev::Place place = world().actorOf(player.session())->place();

    player.gm("die");
    advance(0.1s);
    player.send(CS_PLAYER_RELIVE{.relive_type = 0});
    advance(0.1s);
    EXPECT_EQ(world().actorOf(player.session())->place(), place);

    // Long enough for the 300 seconds of the run and the count-down before it. One prompt over the
    // whole stretch shows that it is not repeated while he stays inside.
    advance(310s);
    const auto prompts = player.received<SC_DUP_EXIT_PROMPT>();
    ASSERT_EQ(prompts.size(), 1U);
    EXPECT_EQ(prompts.front().dup_id, STORY_DUNGEON);
    EXPECT_TRUE(player.received<SC_DUP_PASS_PROMPT>().empty());
}

TEST_F(DungeonRuns, EachKindCountsItsRunsAndVipLevelsAndTheDailyResetGivesThemBack) {
    RawPlayer player(server, "dupvip");
    arrive(player);
    EXPECT_EQ(applyFor(player, VIP_DUNGEON), dev::Dungeons::VipTooLow);
    player.gm("vip 1");
    advance(0.1s);
    // Neither run is fought, so an entry counts as a run even when it is left at once.
    for (int run = 0; run < 2; ++run) enterAndLeave(player, EXP_DUNGEON);
    // Without this the third entry would be granted, since a player past his two runs is still let
    // in while the day's time lasts.
    leaveExpTime(player, 0);
    EXPECT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::NoRunsLeft)
        << "two a day, of all exp dungeons together, and none of the day's time left";
    player.send(CS_DUP_EXP_PANEL{});
    advance(0.1s);
    // The field counts the runs used, not those left: 2 after two entries and 0 after the reset.
    EXPECT_EQ(player.received<SC_DUP_EXP_PANEL>().back().remain_times, 2) << "both runs used";
    player.gm("dupreset");
    advance(0.1s);
    // No panel was asked for after the reset, so the server must have sent this one by itself;
    // otherwise the last one would still say 2.
    EXPECT_EQ(player.received<SC_DUP_EXP_PANEL>().back().remain_times, 0);
    EXPECT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::Granted);
}

TEST_F(DungeonRuns, AnExpRunSendsThePlayerOnToItsBossMapOnTheSameCopy) {
    RawPlayer player(server, "dupexp");
    player.gm("level 45");
    arrive(player);
    ASSERT_EQ(applyFor(player, TWO_MAP_EXP_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    // Copied before the change of map, to be compared with the owner of the copy he stands on
    // afterwards. A player on no owned copy would have nothing to dereference here.
    const std::string owner = *world().copyOwnerOf(player.session());
    for (int wave = 0; wave < 2; ++wave) {
        // The monsters are asked for again in each round, because the second wave stands there
        // only once the first is dead.
        for (const auto monster : monstersOf(player)) kill(player, *monster);
    }
    EXPECT_EQ(player.received<SC_DUP_CHANGE_MAP>().size(), 1U) << "the boss waits on the next map";
    EXPECT_EQ(player.received<SC_DUP_EXP_NEXTWAVE>().back().is_boss, 1);
    EXPECT_GT(player.received<SC_DUP_EXP_TRACE>().back().exp, 0);

    // He walks up to the exit, as the game takes it when he stands at it.
    const int mapId = world().actorOf(player.session())->mapId;
    const SceneExit& exit = ConfigManager::getScene(mapId)->exits.front();
    // The exit's table position is turned into a world position, and a point within one grid
    // length of it is chosen, so he stands by the door before he asks to go through.
    const engine::Vec2 door =
        world().randomPointNear(mapId, world().fromTable(mapId, exit.posx, exit.posy), BattleConsts::GRID_LENGTH);
    stepTo(player, door);
    player.send(CS_MAP_LEAVE{.exit_id = exit.id});
    advance(0.1s);
    arrive(player);
    EXPECT_EQ(world().actorOf(player.session())->mapId, BOSS_MAP);
    EXPECT_EQ(world().copyOwnerOf(player.session()), owner) << "the same run's copy";
    // Asserted and not merely expected, because the next line takes the front of this list, which
    // must not be empty.
    ASSERT_EQ(monstersOf(player).size(), 1U);
    kill(player, *monstersOf(player).front());
    EXPECT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    player.send(CS_DUP_EXIT{});
    // Sent in the same step as the exit, yet still answered: the report of an exp run can be asked
    // for once he is on his way out.
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_EXP_REPORT>().size(), 1U);
    // The trace's experience is a running sum, so its last value must equal the report's total.
    EXPECT_EQ(player.received<SC_DUP_EXP_REPORT>().front().total_exp, player.received<SC_DUP_EXP_TRACE>().back().exp);
}

TEST_F(DungeonRuns, AnAdvanceRunEndedEarlyIsPaidForTheStagesItCleared) {
    RawPlayer player(server, "duppsh");
    arrive(player);
    EXPECT_EQ(applyFor(player, ADVANCE_DUNGEON), dev::Dungeons::LevelTooLow)
        << "the advance dungeons open at their function's level";
    player.gm(fmt::format("level {}", ADVANCE_LEVEL));
    advance(0.1s);
    const std::int64_t copper = copperOf(player);
    ASSERT_EQ(applyFor(player, ADVANCE_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    // Each round clears one stage and the next brings new monsters. Two of the five are cleared,
    // so the run is still unfinished when the report is asked for.
    for (int stage = 0; stage < 2; ++stage) {
        for (const auto monster : monstersOf(player)) kill(player, *monster);
    }
    const auto trace = player.received<SC_DUP_PUSH_TRACE>().back();
    EXPECT_EQ(trace.count, 2);
    EXPECT_EQ(trace.total, 5);
    EXPECT_EQ(trace.award_list.size(), 2U) << "the awards pile up stage by stage";
    // Asking for the report from inside ends the run and pays it. The second request tells the
    // same awards again without paying them again.
    player.send(CS_DUP_REPORT{});
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    // Asked again from inside, the report is told again, its result window being the way out; it pays once.
    ASSERT_EQ(player.received<SC_DUP_REPORT>().size(), 2U);
    EXPECT_EQ(player.received<SC_DUP_REPORT>().back().award_list, player.received<SC_DUP_REPORT>().front().award_list);
    EXPECT_TRUE(player.received<SC_DUP_PASS_PROMPT>().empty()) << "ended, not passed";
    // The first stage gives 1000 and the second 2000, so 3000 in all. A second payment for the
    // second request would make it 6000.
    EXPECT_EQ(copperOf(player), copper + 1000 + 2000);
    player.send(CS_DUP_EXIT{});
    advance(0.1s);
    arrive(player);
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    // The count stays at the two reports told inside; the request sent from outside adds no third.
    EXPECT_EQ(player.received<SC_DUP_REPORT>().size(), 2U) << "once out, nothing more";
}

TEST_F(DungeonRuns, ABonusItemsBuffRaisesTheExpOfTheRunAndThePetFightingBesideIsPaidToo) {
    RawPlayer player(server, "dupbuf");
    player.gm("item 5040001 1");
    arrive(player);
    // A pet below its master's level has room to grow.
    player.gm("pet 101");
    // The level is raised after the pet is given, which leaves the pet behind its master. A pet
    // with no room to grow would send no gains to check below.
    player.gm("level 45");
    advance(0.1s);
    // The server's clock runs on while the request travels, maybe into the next second.
    const std::int64_t usedFrom = server.wholeNow();
    player.send(CS_USE_BY_TID{.tid = SMALL_EXP_PILL, .count = 1});
    advance(0.1s);
    ASSERT_FALSE(player.received<SC_PLAYER_ADDBUFF>().empty());
    const BuffRecord buff = player.received<SC_PLAYER_ADDBUFF>().back().buff;
    EXPECT_EQ(buff.buff_id, HALF_AGAIN_BUFF);
    // The end time is held between two readings of the clock, one before the request and one after
    // the answer. An exact comparison would fail whenever a second turned over in between.
    EXPECT_GE(buff.time, usedFrom + 1800) << "half an hour, as the buff's row says";
    EXPECT_LE(buff.time, server.wholeNow() + 1800);

    ASSERT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    // The loop stops at the pass, and after five waves at the latest, so a run that never passes
    // fails the checks below instead of looping for ever.
    for (int wave = 0; wave < 5 && player.received<SC_DUP_PASS_PROMPT>().empty(); ++wave) {
        for (const auto monster : monstersOf(player)) kill(player, *monster);
    }
    player.send(CS_DUP_EXIT{});
    player.send(CS_DUP_REPORT{});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_EXP_REPORT>().size(), 1U);
    const auto report = player.received<SC_DUP_EXP_REPORT>().back();
    EXPECT_GT(report.buff_exp, 0);
    // A kill worth 100 gives 50 more through the buff: 150 in total, which is three times the 50.
    // The equality holds for the whole run only if the buff covered each kill.
    EXPECT_EQ(report.total_exp, 3 * report.buff_exp) << "the buff adds half of each kill's experience";
    const auto petGains = player.received<SC_PET_LEVEL_UP>();
    ASSERT_FALSE(petGains.empty());
    EXPECT_TRUE(std::ranges::all_of(petGains, [](const auto& gain) { return gain.source == DUNGEON_EXP_SOURCE; }));

    player.gm("clock 31");
    // The clock has been moved beyond the buff's 1800 seconds; this further moment lets the server
    // notice the end and tell the player.
    advance(1.5s);
    EXPECT_EQ(player.received<SC_PLAYER_REMOVEBUFF>().back().buff_id, HALF_AGAIN_BUFF) << "the buff runs out";
}

TEST_F(DungeonRuns, AVipDungeonClearedBeforeIsSweptForOneOfTheDaysRuns) {
    RawPlayer player(server, "dupswp");
    player.gm("vip 1");
    arrive(player);
    // A sweep needs an earlier clear as well as a free run today. The two refusals are shown one
    // after the other: first with a run but no clear, then with a clear but no run.
    player.send(CS_DUP_SWEEP{.dup_id = VIP_DUNGEON});
    advance(0.1s);
    EXPECT_TRUE(player.received<SC_DUP_SWEEP>().empty()) << "never cleared";

    clear(player, VIP_DUNGEON);
    player.send(CS_DUP_SWEEP{.dup_id = VIP_DUNGEON});
    advance(0.1s);
    EXPECT_TRUE(player.received<SC_DUP_SWEEP>().empty()) << "today's run is used";

    player.gm("dupreset");
    advance(0.1s);
    const std::int64_t copper = copperOf(player);
    player.send(CS_DUP_SWEEP{.dup_id = VIP_DUNGEON});
    // Two sweeps are sent in one step, but the reset gave back one run, so only the first is
    // answered.
    player.send(CS_DUP_SWEEP{.dup_id = VIP_DUNGEON});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_SWEEP>().size(), 1U);
    const auto sweep = player.received<SC_DUP_SWEEP>().back();
    ASSERT_EQ(sweep.sweep_list.size(), 1U);
    EXPECT_EQ(sweep.sweep_list.front().dup_id, VIP_DUNGEON);
    std::int64_t sweptCopper = 0;
    // The awards are summed because copper may be listed in more than one entry.
    for (const auto& reward : sweep.sweep_list.front().award_list) {
        if (reward.tid == COPPER) sweptCopper += reward.num;
    }
    EXPECT_EQ(copperOf(player), copper + sweptCopper) << "what the sweep lists is what it pays";
    EXPECT_EQ(player.received<SC_DUP_VIP_PANEL>().back().list.front().state, 2) << "spent today, and may be reset";
}

TEST_F(DungeonRuns, AHelperWhoAgreesIsPaidTheHelpAwardOnceAndOneWhoRefusesIsNotAsked) {
    RawPlayer asker(server, "dupask");
    RawPlayer helper(server, "duphlp");
    arrive(asker);
    arrive(helper);
    asker.send(CS_DUP_HELP_LIST{.value = 7});
    advance(0.1s);
    const auto candidates = asker.received<SC_DUP_HELP_LIST>().back().list;
    EXPECT_TRUE(std::ranges::any_of(candidates, [&](const auto& one) { return one.player_id == wireId(helper); }));
    // The asker must not be offered himself as a helper.
    EXPECT_TRUE(std::ranges::none_of(candidates, [&](const auto& one) { return one.player_id == wireId(asker); }));

    // Help is asked from inside the run that needs it: one outside any run would have the helper paid for nothing.
    asker.send(CS_DUP_HELP_APPLY{.player_id = wireId(helper), .dup_id = EXP_DUNGEON, .midx = 2});
    advance(0.1s);
    // In this answer 1 means the request was turned down and 0 that it was passed on. The
    // agreement's answers further down go the other way, with 1 for success.
    EXPECT_EQ(asker.received<SC_DUP_HELP_APPLY_SELF>().back().result, 1);
    EXPECT_TRUE(helper.received<SC_DUP_HELP_APPLY>().empty());
    ASSERT_EQ(applyFor(asker, EXP_DUNGEON), dev::Dungeons::Granted);
    arrive(asker);

    asker.send(CS_DUP_HELP_APPLY{.player_id = wireId(helper), .dup_id = EXP_DUNGEON, .midx = 2});
    advance(0.1s);
    EXPECT_EQ(asker.received<SC_DUP_HELP_APPLY_SELF>().back().result, 0);
    ASSERT_EQ(helper.received<SC_DUP_HELP_APPLY>().size(), 1U);
    EXPECT_EQ(helper.received<SC_DUP_HELP_APPLY>().back().midx, 2);

    helper.send(CS_DUP_HELP_AGREE{.player_id = wireId(asker), .answer = 1});
    advance(0.1s);
    EXPECT_EQ(asker.received<SC_DUP_HELP_AGREE>().back().result, 1);
    EXPECT_EQ(helper.received<SC_DUP_HELP_AGREE_SELF>().back().result, 1);
    EXPECT_EQ(helper.received<SC_DUP_HELP_INFO>().back().remain_times, 2);
    // The same agreement a second time gets result 2, so an answered request cannot be used again
    // to earn another award.
    helper.send(CS_DUP_HELP_AGREE{.player_id = wireId(asker), .answer = 1});
    advance(0.1s);
    EXPECT_EQ(helper.received<SC_DUP_HELP_AGREE_SELF>().back().result, 2) << "answered already";

    const std::int64_t copper = copperOf(helper);
    helper.send(CS_DUP_EXP_GET_AWARD{.midx_list = {2}});
    // The award belongs to the place in the list that was helped with, here 2, and the second
    // request for it pays nothing.
    helper.send(CS_DUP_EXP_GET_AWARD{.midx_list = {2}});
    advance(0.1s);
    EXPECT_EQ(copperOf(helper), copper + HELP_AWARD_COPPER) << "paid once";
    const std::int64_t askersCopper = copperOf(asker);
    asker.send(CS_DUP_EXP_GET_AWARD{.midx_list = {2}});
    advance(0.1s);
    EXPECT_EQ(copperOf(asker), askersCopper) << "nothing for one who has helped nobody";
    EXPECT_EQ(helper.received<SC_DUP_HELP_INFO>().back().had_award, 1);

    helper.send(CS_DUP_HELP_CANEL{.flag = 1});
    advance(0.1s);
    EXPECT_EQ(helper.received<SC_DUP_HELP_INFO>().back().is_canel, 1);
    // The helper has just declined to be asked, so this request is turned down to the asker's
    // face, and the helper's count of requests stays at the one from before.
    asker.send(CS_DUP_HELP_APPLY{.player_id = wireId(helper), .dup_id = EXP_DUNGEON, .midx = 3});
    advance(0.1s);
    EXPECT_EQ(asker.received<SC_DUP_HELP_APPLY_SELF>().back().result, 1);
    EXPECT_EQ(helper.received<SC_DUP_HELP_APPLY>().size(), 1U);
}

TEST_F(DungeonRuns, AnExpRunLeftEarlyStillUsesTheDaysTimeInTheDungeon) {
    RawPlayer player(server, "duptim");
    arrive(player);
    player.send(CS_DUP_EXP_PANEL{});
    advance(0.1s);
    const int before = player.received<SC_DUP_EXP_PANEL>().back().remain_time;
    ASSERT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    // Of the 33 seconds the first 3 are the count-down and are not charged, so about 30 should be
    // missing from the day's time.
    advance(33s);  // the begin count-down, then half a minute
    player.send(CS_DUP_EXIT{});
    advance(0.1s);
    arrive(player);
    player.send(CS_DUP_EXP_PANEL{});
    advance(0.1s);
    // The panel speaks in whole seconds, so one second either way is allowed for the moments spent
    // entering and leaving.
    EXPECT_NEAR(before - player.received<SC_DUP_EXP_PANEL>().back().remain_time, 30, 1);
}

TEST_F(DungeonRuns, AnExpRunPastTheDaysRunsIsLetInOnTheDaysTimeAndEndsWithIt) {
    constexpr int TIME_LEFT = 40;
    constexpr int BEGIN_SECONDS = 3;
    RawPlayer player(server, "dupcut");
    arrive(player);
    enterAndLeave(player, EXP_DUNGEON);
    // This is the second of the day's two runs. After it, only the time left over can open the
    // dungeon.
    ASSERT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    EXPECT_GT(player.received<SC_DUP_EXP_TRACE>().back().end_time, server.wholeNow() + 300)
        << "a run of the day's with the time to spare has its own time";
    player.send(CS_DUP_EXIT{});
    advance(0.1s);
    arrive(player);

    leaveExpTime(player, TIME_LEFT);
    ASSERT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::Granted) << "both runs used, but time is left";
    arrive(player);
    // The run ends after the 3 seconds of count-down and the 40 that are left, 43 from now, and
    // not after the dungeon's own longer time.
    EXPECT_NEAR(player.received<SC_DUP_EXP_TRACE>().back().end_time, server.wholeNow() + BEGIN_SECONDS + TIME_LEFT, 1);
    advance(std::chrono::seconds(BEGIN_SECONDS + TIME_LEFT + 2));
    EXPECT_EQ(player.received<SC_DUP_EXIT_PROMPT>().size(), 1U) << "the day's time is over, and so is the run";
    // He lingers inside after the end. These 30 seconds must not be charged, or the time used
    // would go beyond the day's allowance.
    advance(30s);
    player.send(CS_DUP_EXIT{});
    advance(0.1s);
    arrive(player);
    player.send(CS_DUP_EXP_PANEL{});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_EXP_PANEL>().back().remain_time, 0) << "no more than was left is used";
    // With both the runs and the time gone, the entry that was granted a moment ago on the time
    // alone is now refused.
    EXPECT_EQ(applyFor(player, EXP_DUNGEON), dev::Dungeons::NoRunsLeft);
}

TEST_F(DungeonRuns, ABountyOfTheBountyDungeonIsDoneByItsPass) {
    RawPlayer player(server, "dupbty");
    // The level is set before the task is given and the dungeon entered.
    player.gm("level 20");
    arrive(player);
    player.gm("task 50002");
    advance(0.1s);
    clear(player, BOUNTY_DUNGEON);
    ASSERT_FALSE(player.received<SC_TASK_UPDATE>().empty());
    const auto update = player.received<SC_TASK_UPDATE>().back();
    EXPECT_EQ(update.task_id, BOUNTY_TASK);
    // Only the kills and the pass happen between taking the task and this update, with nothing
    // handed in, so the pass alone finishes the task.
    EXPECT_EQ(update.is_finish, 1) << "the dungeon's pass is the bounty's goal";
    EXPECT_EQ(applyFor(player, BOUNTY_DUNGEON), dev::Dungeons::NotOpenToHim) << "nor is it entered again for it";
}

// The boss cave's guide dungeon shows the boss family once: its awards are not there to be fought for again.
TEST_F(DungeonRuns, TheBossCavesGuideDungeonIsClearedOnceAndNotEnteredAgain) {
    constexpr int GUIDE_DUNGEON = 3001;
    RawPlayer player(server, "dupgde");
    player.gm("level 34");
    arrive(player);
    clear(player, GUIDE_DUNGEON);
    // The clear is written to the character's saves and outlasts the run, which he has already
    // left here.
    EXPECT_TRUE(dungeons().savesOf(player.character()).hasCleared(GUIDE_DUNGEON));
    // Read after the first clear, so the comparison at the end covers the refused entry alone.
    const std::int64_t copper = copperOf(player);
    EXPECT_EQ(applyFor(player, GUIDE_DUNGEON), dev::Dungeons::NotOpenToHim);
    // The refusal must come before a run is made: an entry that is turned down leaves no run
    // behind it.
    EXPECT_FALSE(dungeons().runOf(player.session()));
    EXPECT_EQ(copperOf(player), copper);
}

}  // namespace
