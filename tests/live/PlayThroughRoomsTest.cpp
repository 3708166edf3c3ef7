// Dungeons played with a second player: a multi-player room that the player opens and invites a guild mate into,
// fought together to its pass.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/world/World.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

DupMultiVo& room() {
    return *DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

}  // namespace

class PlayThroughRooms : public PlayThrough {
protected:
    /// The row of the invitation window's list that names the player.
    int rowNamed(std::string_view name) {
        constexpr int MOST_ROWS = 50;
        for (int row = 0; row < MOST_ROWS && isVisible(fmt::format("playerList/{}", row)); ++row) {
            if (textOf(fmt::format("playerList/{}/nameNode/playerName", row)) == name) return row;
        }
        fail(fmt::format("the invitation window lists no {}", name));
    }
};

TEST_F(PlayThroughRooms, APlayerOpensARoomInvitesAGuildMateFromItsFreePlaceAndTheyClearTheDungeonTogether) {
    // Members of one guild, which both joined before, the mate first.
    RawPlayer mate(server, "mate");
    mate.gm("level 40");
    mate.gm("guildjoin 1 5");
    mate.send(CS_MAP_ENTER{});
    gm("level 40");
    gm("guildjoin 1 5");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    advance(3s);
    backToHud();

    tapHud("btnBoss");
    tapTab("DupMultiPlayerView");
    click("btnCreateTeam");
    awaitThat("the own room", [] { return room().checkInTeam() && room().isLeader(); });
    advance(0.5s);
    // The room's free place invites; the guild's page lists the mate, who is on line.
    click("pgvPlayerList/1/btnInvite");
    waitFor("DupMultiHelpView");
    click("guild");
    advance(0.5s);
    click(fmt::format("playerList/{}/btnInvite", rowNamed("mate")));
    awaitThat("the invitation", [&] { return !mate.received<SC_MULTI_INVITE>().empty(); });
    const SC_MULTI_INVITE invitation = mate.received<SC_MULTI_INVITE>().back();
    EXPECT_EQ(std::to_string(invitation.player_id), MainPlayData::get().getPlayerId());
    mate.send(CS_MULTI_JOIN_ROOM{.dup_id = invitation.dup_id, .room_id = invitation.room_id});
    mate.send(CS_MULTI_READY{.ready = 1});
    awaitThat("the mate in the room, ready",
              [] { return room().getdupTeamInfo().members.size() == 2 && room().checkAllReady(); });

    // The invitation window is closed, and the leader starts; both go in, onto one copy.
    click("btn_close");
    advance(0.5s);
    click("btnStartFight");
    awaitThat("the room's dungeon", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    mate.send(CS_MAP_ENTER{});
    waitFor("DupMultiTraceView");
    auto& world = server.topic<dev::World>();
    EXPECT_EQ(world.actorOf(mate.session())->place(), world.actorOf(session())->place());
    awaitFight("the room's pass", [] { return room().getIsPass(); });
    const auto matesTrace = mate.received<SC_DUP_MULTI_TRACE>();
    ASSERT_FALSE(matesTrace.empty()) << "the mate follows the run";
    EXPECT_TRUE(std::ranges::all_of(matesTrace.back().dup_boss, [](const auto& boss) { return boss.state == 1; }))
        << "the mate sees the bosses fall";
    leaveDungeon();
}
