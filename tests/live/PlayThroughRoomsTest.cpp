// Dungeons played with a second player: a multi-player room that the player opens and invites a guild mate into,
// and another player's room whose invitation he takes from the HUD, each fought together to its pass; and help in the
// exp dungeon, given to the other player and asked of him.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/world/World.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

DupMultiVo& room() {
    return *DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

DupExpVo& expRuns() {
    return *DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType);
}

std::int64_t ownWireId() {
    return parseInteger(MainPlayData::get().getPlayerId()).value_or(0);
}

/// The exp dungeon that the lobby's page chooses at level 36, and a wave of it.
constexpr int ROOMS_EXP_DUNGEON = 6003;
constexpr int HELPED_WAVE = 2;
constexpr int ROOMS_VILLAGE = 101;
/// The multi-player dungeon that the mate's room is for.
constexpr int MATES_DUNGEON = 4009;

}  // namespace

class PlayThroughRooms : public PlayThrough {
protected:
    /// The row of a list of players that names the player: its rows' paths and the name's path inside a row.
    int rowNamed(std::string_view list, std::string_view nameLabel, std::string_view name) {
        constexpr int MOST_ROWS = 50;
        for (int row = 0; row < MOST_ROWS && isVisible(fmt::format("{}/{}", list, row)); ++row) {
            if (textOf(fmt::format("{}/{}/{}", list, row, nameLabel)) == name) return row;
        }
        fail(fmt::format("{} lists no {}", list, name));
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
    playWhatComes();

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
    click(fmt::format("playerList/{}/btnInvite", rowNamed("playerList", "nameNode/playerName", mate.name())));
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

TEST_F(PlayThroughRooms, AnotherPlayersInvitationIsTakenFromTheHudAndTheRoomThatHeStartsIsClearedBesideHim) {
    RawPlayer mate(server, "mate");
    mate.gm("level 40");
    mate.send(CS_MAP_ENTER{});
    gm("level 40");
    playWhatComes();

    mate.send(CS_MULTI_CREATE_ROOM{.dup_id = MATES_DUNGEON});
    mate.send(CS_MULTI_INVITE{.player_id = ownWireId()});
    // The HUD's invitation button opens the invitations received; the one taken joins the mate's room, ready.
    awaitThat("the invitation button", [this] { return isVisible("invite"); });
    click("invite");
    waitFor("DupMultiHelpView");
    click("applyList/0/btnAgree");
    awaitThat("the mate's room", [] { return room().checkInTeam() && !room().isLeader(); });
    awaitThat("ready in it", [&] {
        const auto ready = mate.received<SC_MULTI_READY>();
        return !ready.empty() && ready.back().ready == 1;
    });
    waitFor("DupMultiPlayerView");
    mate.send(CS_DUP_APPLY{.dup_id = MATES_DUNGEON});
    awaitThat("the room's dungeon", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    mate.send(CS_MAP_ENTER{});
    waitFor("DupMultiTraceView");
    awaitFight("the room's pass", [] { return room().getIsPass(); });
    leaveDungeon();
}

TEST_F(PlayThroughRooms, InTheExpDungeonAPlayerHelpsTheOtherForTheDaysAwardAndCallsForHisHelpInTurn) {
    gm("level 36");
    RawPlayer mate(server, "mate");
    mate.gm("level 40");
    mate.send(CS_MAP_ENTER{});
    playWhatComes();

    // The mate asks for help with a wave of his run: the answer opens by itself, and the help earns the day's award.
    mate.send(CS_DUP_APPLY{.dup_id = ROOMS_EXP_DUNGEON});
    awaitThat("the mate's run", [&] { return !mate.received<SC_DUP_APPLY>().empty(); });
    ASSERT_EQ(mate.received<SC_DUP_APPLY>().back().result, 0);
    mate.send(CS_DUP_HELP_APPLY{.player_id = ownWireId(), .dup_id = ROOMS_EXP_DUNGEON, .midx = HELPED_WAVE});
    waitFor("DupAgreeExpHelpView");
    click("btnOk");
    waitFor("DupAwardView");
    click("btnReceive");
    awaitThat("the help award", [] { return expRuns().getHelpInfo().had_award == 1; });
    ASSERT_FALSE(mate.received<SC_DUP_HELP_AGREE>().empty());
    EXPECT_EQ(mate.received<SC_DUP_HELP_AGREE>().back().result, 1) << "the mate is told of the help";
    putGainsAway();
    backToHud();

    // In his own run the player calls for help from the trace panel, and the mate comes.
    enterExpDungeon();
    click("btnAskHelp");
    waitFor("DupExpHelpView");
    awaitThat("the helpers", [this] { return isVisible("pgPlayerList/0"); });
    click(fmt::format("pgPlayerList/{}/btnHelp", rowNamed("pgPlayerList", "lblName", mate.name())));
    awaitThat("the call", [&] { return !mate.received<SC_DUP_HELP_APPLY>().empty(); });
    EXPECT_EQ(mate.received<SC_DUP_HELP_APPLY>().back().player_id, ownWireId());
    mate.send(CS_DUP_HELP_AGREE{.player_id = ownWireId(), .answer = 1});
    awaitThat("the mate's help", [&] {
        const auto given = mate.received<SC_DUP_HELP_AGREE_SELF>();
        return !given.empty() && given.back().result == 1;
    });
    // The list, its call answered, is closed; the run goes on to its summary.
    // The run may send the player on to its next map first, which closes the list by itself.
    clickIfReachable("btnClose");
    advance(0.5s);
    clickIfReachable("btn_sure");
    awaitThat("the list closed", [] { return !game().ui().isOpened("DupExpHelpView"); });
    awaitFight("the exp dungeon's summary",
               [] { return MainPlayData::get().mapId == ROOMS_VILLAGE && game().ui().isOpened("DupExpSuccessView"); });
    backToHud();
}
