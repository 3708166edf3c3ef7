// A run of a dungeon for one that fails: the player falls inside, where no revive window opens, or its clock runs
// out. The failure window shows, no blow passes the run any more, and the way out brings the player out alive.
#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/UI.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

using namespace std::chrono_literals;

namespace {

class DungeonFalls : public AgainstServer {
protected:
    static constexpr int STORY_DUNGEON = 201;
    static constexpr int COPPER = 10012;
    /// Past the story dungeon's time, in minutes of the server's clock.
    static constexpr int PAST_ITS_TIME = 30;

    DungeonFalls() : AgainstServer(Link::Sockets) {}

    static bool isStandingIn(bool inDungeon) {
        return MapTypeUtil::isInDup() == inDungeon && !SceneModel::get().getIsChangeMapLoading();
    }

    bool isAliveOnTheServer() {
        const auto actor = server.topic<dev::World>().actorOf(session());
        return actor && actor->isAlive();
    }
};

TEST_F(DungeonFalls, AFallInsideFailsTheRunAndItsWayOutBringsHimOutAlive) {
    gm(fmt::format("dup {}", STORY_DUNGEON));
    advanceUntil([] { return isStandingIn(true); });
    gm("die");
    advanceUntil([] { return game().ui().isOpened("DupFailView"); });
    EXPECT_FALSE(game().ui().isOpened("ReliveView")) << "in a dungeon for one the dungeon answers the fall";

    click("exit");
    advanceUntil([] { return isStandingIn(false); });
    advance(2s);
    EXPECT_TRUE(isAliveOnTheServer()) << "out of the dungeon, where nothing would revive him";
    EXPECT_FALSE(MainPlayerStateUtil::getPlayerIsDied()) << "and the client shows him standing";
    EXPECT_FALSE(game().ui().getHasUIOpening());
}

TEST_F(DungeonFalls, ARunWhoseClockRanOutIsNotPassedByTheBlowsAfter) {
    RawPlayer player(server, "dupend");
    arrive(player);
    takeStoryDungeonTask(player);
    const std::int64_t copper = server.topic<dev::Bag>().count(player.session(), COPPER);
    ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
    arrive(player);
    player.gm(fmt::format("clock {}", PAST_ITS_TIME));
    advance(2s);
    ASSERT_EQ(player.received<SC_DUP_EXIT_PROMPT>().size(), 1U) << "the failure comes once";

    for (const auto monster : monstersOf(player)) kill(player, *monster);
    EXPECT_TRUE(player.received<SC_DUP_PASS_PROMPT>().empty());
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), COPPER), copper) << "no award for a failed run";
}

// Every kind of dungeon that a player fights alone ends at his fall: its failure is told with its kind, no blow passes
// the run afterwards, and its way out brings him out alive.
TEST_F(DungeonFalls, AFallFailsARunOfEachKindAndItsWayOutBringsHimOutAlive) {
    struct Kind {
        const char* name;
        int dupId;
        int type;
    };
    const Kind kinds[] = {
        {"story", STORY_DUNGEON, DupDefine::TyroType}, {"boss challenge", 1001, DupDefine::StressType},
        {"experience", 6001, DupDefine::ExpType},      {"VIP", 3101, DupDefine::VipType},
        {"advance", 5001, DupDefine::PushType},        {"bounty", 5501, DupDefine::BountyType},
        {"tower", 7001, DupDefine::PressureType},
    };
    RawPlayer player(server, "falls");
    player.gm("level 80");
    arrive(player);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        player.gm(fmt::format("dup {}", kind.dupId));
        advance(0.1s);
        arrive(player);
        ASSERT_TRUE(server.topic<dev::Dungeons>().runOf(player.session()));
        player.gm("die");
        advance(0.5s);
        const auto prompts = player.received<SC_DUP_EXIT_PROMPT>();
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.back().dup_type, kind.type);
        EXPECT_EQ(prompts.back().dup_id, kind.dupId);
        for (const auto monster : monstersOf(player)) kill(player, *monster);
        EXPECT_TRUE(player.received<SC_DUP_PASS_PROMPT>().empty()) << "a failed run is passed by no blow";

        player.send(CS_DUP_EXIT{});
        advance(0.1s);
        arrive(player);
        EXPECT_FALSE(server.topic<dev::Dungeons>().runOf(player.session()));
        const auto actor = server.topic<dev::World>().actorOf(player.session());
        ASSERT_TRUE(actor);
        EXPECT_TRUE(actor->isAlive());
        player.forget();
    }
}

}  // namespace
