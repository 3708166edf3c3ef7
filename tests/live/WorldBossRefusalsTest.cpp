// The world boss's map over the wire: it is entered only while a period runs and by a player of its level, its
// deaths are counted for the period, the dead leave it only once revived, and the period's end sends everyone on it
// back to where they came from.
#include "devserver/topics/bossFamily/WorldBosses.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/SysProtocol.h"
#include "protocol/WorldBossProtocol.h"
#include "texts/common.h"

namespace {

using namespace std::chrono_literals;

constexpr int WORLD_BOSS_MAP = 9501;
constexpr int MORNING = 110;

class WorldBossRefusals : public AgainstServer {
protected:
    WorldBossRefusals() : AgainstServer(Link::Sockets) {}

    int mapOf(RawPlayer& player) { return server.topic<dev::World>().actorOf(player.session())->mapId; }
};

TEST_F(WorldBossRefusals, TheBossesMapTakesAPlayerOfItsLevelWhileAPeriodRunsAndSendsHimBackAtItsEnd) {
    RawPlayer junior(server, "junior");  // level 30
    RawPlayer player(server, "hunter");
    player.gm("level 40");
    arrive(junior);
    arrive(player);
    gm("clockto 9 50");
    advance(1s);
    EXPECT_EQ(player.refusalOf(CS_ENTER_WORLD_BOSS{}), text::ActivityNotStarted) << "before the morning's period";

    gm("clockto 10 1");
    advance(1s);
    EXPECT_EQ(server.topic<dev::WorldBosses>().runningPeriod(), MORNING);
    EXPECT_NE(junior.refusalOf(CS_ENTER_WORLD_BOSS{}), 0) << "below the world boss's level";
    EXPECT_NE(mapOf(junior), WORLD_BOSS_MAP);
    EXPECT_EQ(player.refusalOf(CS_ENTER_WORLD_BOSS{}), 0);
    arrive(player);
    ASSERT_EQ(mapOf(player), WORLD_BOSS_MAP);

    player.forget();
    const auto actor = server.topic<dev::World>().actorOf(player.session());
    server.topic<dev::Combat>().hurt(*actor, actor->hp, *actor);
    const auto told = player.received<SC_WORLD_BOSS_INFO>();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().die_count, 1) << "a death on the boss's map counts for the period";
    player.send(CS_LEAVE_WORLD_BOSS{});
    EXPECT_EQ(mapOf(player), WORLD_BOSS_MAP) << "the dead leave once they have revived";

    gm("clockto 10 31");
    advance(1s);
    arrive(player);
    EXPECT_NE(mapOf(player), WORLD_BOSS_MAP) << "the period's end empties the boss's map";
}

}  // namespace
