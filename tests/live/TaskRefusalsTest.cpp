// What a player asks of his tasks over the wire that the server refuses: a hand-in away from the NPC who takes the
// task, a task accepted that was never offered, twice or below the level it asks, a flight to the place of a task he
// neither holds nor is offered, while he lies dead or from where shoes would not take him, and the extraterritorial
// field entered, as the task trace's entry asks it, before its function opens. Each refused request changes nothing,
// and the same request made as the game makes it goes through.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TaskProtocol.h"
#include "texts/common.h"
#include "zelgame/dup/DupDefine.h"

using namespace std::chrono_literals;

namespace {

class TaskRefusals : public AgainstServer {
protected:
    static constexpr int VILLAGE = 101;
    static constexpr int FIELD = 102;
    static constexpr int EXTRATERRITORIAL_FIELD = 9101;
    static constexpr int BOUNTY_CHAIN = 50001;
    static constexpr int BOUNTY_TAKER = 1006;
    /// The last main task, handed in to the NPC who then offers the boss cave's tale from its level.
    static constexpr int LAST_MAIN_TASK = 20011;
    static constexpr int MAIN_TAKER = 1001;
    static constexpr int CAVE_TALE = 30004;
    static constexpr int CAVE_TALE_LEVEL = 33;
    /// A branch task that the player is never offered here.
    static constexpr int TIGER_SKINS = 30001;
    static constexpr int FIELD_LEVEL = 75;

    static std::vector<TaskRecord> held(RawPlayer& player, int taskId) {
        std::vector<TaskRecord> records;
        std::ranges::copy_if(player.character().kept<SC_TASK_INFO>().accept_tasks, std::back_inserter(records),
                             [taskId](const TaskRecord& record) { return record.task_id == taskId; });
        return records;
    }
    static bool isOffered(RawPlayer& player, int taskId) {
        const auto& offered = player.character().kept<SC_TASK_INFO>().trigger_tasks;
        return std::ranges::find(offered, taskId, &TaskRecord::task_id) != offered.end();
    }
    static int submitResult(RawPlayer& player, int taskId) {
        player.forget();
        player.send(CS_TASK_SUBMIT{.task_id = taskId});
        const auto answers = player.received<SC_TASK_SUBMIT>();
        return answers.empty() ? -1 : answers.back().result;
    }
    static int mapOf(RawPlayer& player) { return dev::baseData(player.session()).map_id; }
};

TEST_F(TaskRefusals, ADoneTaskIsHandedInOnlyBesideTheNpcWhoTakesIt) {
    RawPlayer player(server, "handin");  // level 30: the day's bounty chain is his
    arrive(player);
    ASSERT_EQ(held(player, BOUNTY_CHAIN).size(), 1);
    ASSERT_EQ(held(player, BOUNTY_CHAIN).front().is_finish, 1) << "its talk is done at the hand-in";

    EXPECT_EQ(submitResult(player, BOUNTY_CHAIN), 1) << "from the village's gate";
    EXPECT_EQ(held(player, BOUNTY_CHAIN).front().cycle, 1);
    EXPECT_TRUE(player.received<SC_TASK_SUBMIT_AWARD>().empty()) << "nothing paid";

    standByNpc(player, BOUNTY_TAKER);
    EXPECT_EQ(submitResult(player, BOUNTY_CHAIN), 0);
    EXPECT_EQ(held(player, BOUNTY_CHAIN).front().cycle, 2);
    EXPECT_EQ(player.received<SC_TASK_SUBMIT_AWARD>().size(), 1);
}

TEST_F(TaskRefusals, ATaskIsAcceptedOnlyOnceOfferedOnceAndAtTheLevelItAsks) {
    RawPlayer player(server, "eager");  // level 30
    arrive(player);
    player.send(CS_TASK_ACCEPT{.task_id = TIGER_SKINS});
    EXPECT_TRUE(held(player, TIGER_SKINS).empty()) << "never offered";

    player.gm(fmt::format("task {}", LAST_MAIN_TASK));
    standByNpc(player, MAIN_TAKER);
    ASSERT_EQ(submitResult(player, LAST_MAIN_TASK), 0);
    ASSERT_TRUE(isOffered(player, CAVE_TALE));

    player.forget();
    player.send(CS_TASK_ACCEPT{.task_id = CAVE_TALE});
    EXPECT_TRUE(held(player, CAVE_TALE).empty()) << "below its level";
    EXPECT_TRUE(isOffered(player, CAVE_TALE));
    EXPECT_EQ(player.lastRefusal(), text::LevelTooLow);

    player.gm(fmt::format("level {}", CAVE_TALE_LEVEL));
    for (int time = 0; time < 2; ++time) player.send(CS_TASK_ACCEPT{.task_id = CAVE_TALE});
    EXPECT_EQ(held(player, CAVE_TALE).size(), 1) << "once, at its level";
    EXPECT_FALSE(isOffered(player, CAVE_TALE));
}

TEST_F(TaskRefusals, ATaskFlightTakesOneOnlyTowardsATaskHeldOrOffered) {
    RawPlayer player(server, "flier");
    player.gm(fmt::format("map {}", FIELD));
    arrive(player);
    ASSERT_EQ(mapOf(player), FIELD);
    player.send(CS_TASK_FLY{.task_id = CAVE_TALE});
    advance(0.1s);
    EXPECT_EQ(mapOf(player), FIELD) << "a task neither held nor offered";

    // The bounty waits at its taker in the village, where a body lying dead is not carried.
    player.gm("die");
    advance(0.5s);
    player.send(CS_TASK_FLY{.task_id = BOUNTY_CHAIN});
    advance(0.1s);
    EXPECT_EQ(mapOf(player), FIELD) << "dead";
    server.topic<dev::Combat>().standUp(player.session());
    player.send(CS_TASK_FLY{.task_id = BOUNTY_CHAIN});
    advance(0.1s);
    EXPECT_EQ(mapOf(player), VILLAGE);

    // Out of a dungeon only its own way out leads.
    takeStoryDungeonTask(player);
    ASSERT_EQ(applyFor(player, DupDefine::TyroDupID), dev::Dungeons::Granted);
    arrive(player);
    const int dungeonMap = mapOf(player);
    player.forget();
    player.send(CS_TASK_FLY{.task_id = BOUNTY_CHAIN});
    advance(0.1s);
    EXPECT_EQ(mapOf(player), dungeonMap);
    EXPECT_NE(server.topic<dev::World>().actorOf(player.session())->copy, 0) << "still on the run's copy";
    const auto refusals = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(refusals.empty());
    EXPECT_EQ(refusals.back().packet_id, CS_TASK_FLY::ID);
}

TEST_F(TaskRefusals, TheExtraterritorialFieldLetsNobodyInBeforeItsFunctionOpens) {
    RawPlayer player(server, "early");  // level 30
    arrive(player);
    player.send(CS_ENTER_REGION{});
    advance(0.1s);
    EXPECT_EQ(mapOf(player), VILLAGE);
    const auto refusals = player.received<SC_SYS_ERROR>();
    ASSERT_FALSE(refusals.empty());
    EXPECT_EQ(refusals.back().packet_id, CS_ENTER_REGION::ID);
    EXPECT_EQ(refusals.back().text_id, text::FunctionNotOpen);

    player.gm(fmt::format("level {}", FIELD_LEVEL));
    player.send(CS_ENTER_REGION{});
    advance(0.1s);
    EXPECT_EQ(mapOf(player), EXTRATERRITORIAL_FIELD);
}

}  // namespace
