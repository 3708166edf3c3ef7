// The escort over the wire: it sets out only from its giver, whose window sends it, and not from the field or from its
// own first point, where it would be delivered at once; once on its way it is not flown back to the giver, and it runs
// out in time while its player is away.
#include <algorithm>

#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ChatProtocol.h"
#include "protocol/ConvoyProtocol.h"
#include "texts/convoy.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"

namespace {

constexpr int GIVERS_MAP = 104;

class EscortRefusals : public AgainstServer {
protected:
    EscortRefusals() : AgainstServer(Link::Sockets) {}
};

TEST_F(EscortRefusals, AnEscortSetsOutOnlyFromItsGiverAndIsNotFlownBackToIt) {
    RawPlayer player(server, "carter");
    player.gm("level 40");
    arrive(player);
    dev::Escorts& escorts = server.topic<dev::Escorts>();
    EXPECT_EQ(player.refusalOf(CS_CONVOY_START{}), text::EscortStartsAtItsNpc) << "in the village";
    player.gm("map 202 8255 5632");
    arrive(player);
    EXPECT_EQ(player.refusalOf(CS_CONVOY_START{}), text::EscortStartsAtItsNpc) << "at its first point";
    EXPECT_FALSE(escorts.isEscorting(player.character()));
    EXPECT_EQ(escorts.escortsToday(player.character()).done, 0);

    player.send(CS_FLY_TO_START_NPC{});
    arrive(player);
    // He lands where one stands to talk to the giver, beside him and not on his feet.
    dev::World& world = server.topic<dev::World>();
    EXPECT_EQ(world.actorOf(player.session())->position, world.talkPointOf(GIVERS_MAP, ConvoyConst::NpcID::Begin));
    EXPECT_EQ(player.refusalOf(CS_CONVOY_START{}), 0);
    EXPECT_TRUE(escorts.isEscorting(player.character()));
    EXPECT_EQ(escorts.escortsToday(player.character()).done, 1);

    // An escort on its way is walked, not flown back to its giver.
    player.gm("map 202 8000 5400");
    arrive(player);
    player.forget();
    player.send(CS_FLY_TO_START_NPC{});
    EXPECT_EQ(player.lastRefusal(), text::AlreadyEscorting);
    EXPECT_EQ(server.topic<dev::World>().actorOf(player.session())->mapId, 202);
}

// A call for help goes to the whole world's chat, so the server takes one at a time, as the panel's button lets it.
TEST_F(EscortRefusals, ACallForHelpRightAfterAnotherIsRefused) {
    RawPlayer escort(server, "caller");
    RawPlayer listener(server, "hearer");
    escort.gm("level 40");
    arrive(escort);
    arrive(listener);
    escort.send(CS_FLY_TO_START_NPC{});
    arrive(escort);
    ASSERT_EQ(escort.refusalOf(CS_CONVOY_START{}), 0);
    const auto calls = [&listener] {
        const auto lines = listener.received<SC_PLAYER_CHAT_SYSTEM>();
        return std::ranges::count_if(
            lines, [](const auto& line) { return line.content.find("[前往保护]") != line.content.npos; });
    };

    escort.send(CS_CONVOY_PLEASE_PROTECT_ME{});
    escort.forget();
    escort.send(CS_CONVOY_PLEASE_PROTECT_ME{});
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(escort.lastRefusal(), text::EscortHelpCooling);

    advance(5s);
    escort.send(CS_CONVOY_PLEASE_PROTECT_ME{});
    EXPECT_EQ(calls(), 2) << "the panel's five seconds later";
}

// An escort whose player has gone off line still runs out in time: its guard is told so and guards no more, and the
// player is told when he comes back.
TEST_F(EscortRefusals, AnEscortRunsOutWhileItsPlayerIsAwayAndFreesItsGuard) {
    constexpr int OUT_OF_TIME = 2;
    RawPlayer guard(server, "guard");
    guard.gm("level 40");
    arrive(guard);
    {
        RawPlayer escort(server, "carter");
        escort.gm("level 40");
        arrive(escort);
        escort.send(CS_FLY_TO_START_NPC{});
        arrive(escort);
        ASSERT_EQ(escort.refusalOf(CS_CONVOY_START{}), 0);
        guard.send(CS_CONVOY_PROTECT_TARGET{.player_id = escort.id()});
        ASSERT_EQ(guard.received<SC_PLAYER_CONVOY_INFO>().back().state, 2);
    }
    guard.forget();
    guard.gm("clock 21");
    advance(2s);
    const auto results = guard.received<SC_PROTECT_RESULT>();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results.back().result, OUT_OF_TIME);
    EXPECT_EQ(guard.received<SC_PLAYER_CONVOY_INFO>().back().state, 0);

    RawPlayer back(server, "carter", RawPlayer::Returning{});
    EXPECT_FALSE(server.topic<dev::Escorts>().isEscorting(back.character()));
    ASSERT_EQ(back.received<SC_CONVOY_RESULT>().size(), 1U) << "he is told that it failed";
    EXPECT_EQ(back.received<SC_CONVOY_RESULT>().back().result, 3);
    EXPECT_EQ(back.received<SC_PLAYER_CONVOY_INFO>().back().state, 0);
}

// An escort whose time is up has failed, whether or not the server's check has yet come round: reaching its point
// then delivers nothing.
TEST_F(EscortRefusals, AnEscortPastItsTimeIsNotDelivered) {
    RawPlayer player(server, "late");
    player.gm("level 40");
    arrive(player);
    ASSERT_TRUE(setOutOnEscort(player));
    player.gm("map 202 8255 5632");
    arrive(player);
    player.gm("clock 21");
    player.send(CS_CONVOY_FINISH{.stage = 1});
    const auto results = player.received<SC_CONVOY_RESULT>();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back().result, 3) << "out of time";
    EXPECT_FALSE(server.topic<dev::Escorts>().isEscorting(player.character()));
}

}  // namespace
