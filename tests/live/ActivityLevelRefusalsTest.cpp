// The activities of the day take part only players of their join level, whatever the client sends: the escort's start
// and its raising, the pet arena's challenge, the guild pet war's sign-up and the territory war's entry are refused
// below it, say the level they open at, and cost nothing; the same request is taken once the player has the level.
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/session/Players.h"
#include "live/support/AtTerritoryWar.h"
#include "live/support/RawPlayer.h"
#include "protocol/ConvoyProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PetGuildWarProtocol.h"
#include "protocol/PetPVPProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

using namespace std::chrono_literals;

class ActivityLevelRefusals : public AtTerritoryWar {
protected:
    static SC_SYS_ERROR levelRefusal(int requestId, int level) {
        return {.packet_id = requestId, .text_id = text::FunctionOpensAtLevel, .args = {std::to_string(level)}};
    }
};

struct JoinRequest {
    const char* what;
    int requestId;
    int joinLevel;
    std::function<void(RawPlayer&)> send;
    /// The request was taken: its answer came.
    std::function<bool(RawPlayer&)> isTaken;
};

TEST_F(ActivityLevelRefusals, TheDaysActivitiesRefuseAPlayerBelowTheirJoinLevelAndTakeHimAtIt) {
    RawPlayer player(server, "junior");  // level 30
    player.gm("gold 10000");
    for (const char* pet : {"pet 101", "pet 102"}) player.gm(pet);
    const auto firstTarget = [](RawPlayer& p) {
        p.send(CS_PET_PVP_MAIN_VIEW{});
        return p.received<SC_PET_PVP_MAIN_VIEW>().back().targets.back();
    };
    const std::vector<JoinRequest> requests{
        {"the escort's raising", CS_REFRESH_CONVOY_LEVEL::ID, 40,
         [](RawPlayer& p) { p.send(CS_REFRESH_CONVOY_LEVEL{.buy = 1}); },
         [](RawPlayer& p) { return !p.received<SC_REFRESH_CONVOY_LEVEL>().empty(); }},
        {"the escort's start", CS_CONVOY_START::ID, 40,
         [](RawPlayer& p) {
             // From the escort's giver, where its window opens.
             p.send(CS_FLY_TO_START_NPC{});
             p.send(CS_MAP_ENTER{});
             p.send(CS_CONVOY_START{});
         },
         [](RawPlayer& p) { return !p.received<SC_CONVOY_START>().empty(); }},
        {"the arena's challenge", CS_PET_PVP_FIGHT_TARGET::ID, 32,
         [&](RawPlayer& p) {
             const PetPVPTarget target = firstTarget(p);
             p.send(CS_PET_PVP_FIGHT_TARGET{.player_id = target.player_id, .rank = target.rank});
         },
         [](RawPlayer& p) { return !p.received<SC_PET_PVP_FIGHT_TARGET>().empty(); }},
    };
    for (const JoinRequest& request : requests) {
        SCOPED_TRACE(request.what);
        const std::int64_t gold = player.gold();
        const int escorts = server.topic<dev::Escorts>().escortsToday(player.character()).done;
        player.forget();
        request.send(player);
        EXPECT_FALSE(request.isTaken(player));
        EXPECT_EQ(player.lastError(), levelRefusal(request.requestId, request.joinLevel));
        EXPECT_EQ(player.gold(), gold);
        EXPECT_EQ(server.topic<dev::Escorts>().escortsToday(player.character()).done, escorts);
    }
    player.gm("level 40");
    for (const JoinRequest& request : requests) {
        SCOPED_TRACE(request.what);
        player.forget();
        request.send(player);
        EXPECT_TRUE(request.isTaken(player));
    }
}

TEST_F(ActivityLevelRefusals, TheEveningsWarsRefuseAPlayerBelowTheirJoinLevelAndTakeHimAtIt) {
    gm("level 50");                      // the war's windows open from this level
    RawPlayer player(server, "junior");  // level 30
    player.gm("guildjoin 2 5");          // the guild that challenges the first territory
    player.gm("pet 101");
    // The guild pet war's sign-up, on the afternoon of its Saturday.
    gm("clockto 2027 1 2 15 0");
    advance(2s);
    const std::vector<JoinRequest> requests{
        {"the guild pet war's sign-up", CS_PET_GUILD_WAR_JOIN::ID, 45,
         [](RawPlayer& p) { p.send(CS_PET_GUILD_WAR_JOIN{.flag = 1}); },
         [](RawPlayer& p) { return !p.received<SC_PET_GUILD_WAR_JOIN>().empty(); }},
        {"the territory war's entry", CS_ENTER_TERRITORY_WAR::ID, 50,
         [](RawPlayer& p) {
             p.send(CS_ENTER_TERRITORY_WAR{});
             p.send(CS_MAP_ENTER{});
         },
         [this](RawPlayer& p) { return server.topic<dev::TerritoryWar>().fieldOf(p.session()) != nullptr; }},
    };
    for (const JoinRequest& request : requests) {
        SCOPED_TRACE(request.what);
        if (request.requestId == CS_ENTER_TERRITORY_WAR::ID) startTheWar();
        player.forget();
        request.send(player);
        advance(0.5s);
        EXPECT_FALSE(request.isTaken(player));
        EXPECT_EQ(player.lastError(), levelRefusal(request.requestId, request.joinLevel));
        player.gm(fmt::format("level {}", request.joinLevel));
        player.forget();
        request.send(player);
        advance(0.5s);
        EXPECT_TRUE(request.isTaken(player));
    }
}

}  // namespace
