// What the server refuses of a team's requests that a window would send at the wrong moment or no window sends: an
// invitation by a member, a yes too late or to one who no longer leads, a team filled past three, an applicant below a
// ring target set since he asked, a flight after the leader into a map the member may not enter or by one who has
// fallen. Each is refused and changes nothing.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/World.h"
#include "live/support/InTeams.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TeamProtocol.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "texts/minimap.h"
#include "texts/team.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

using namespace std::chrono_literals;

namespace {

class TeamRefusals : public InTeams {
protected:
    static constexpr int FIELD_MAP = 102;
    static constexpr int HIGH_MAP = 103;  // of level 20 and above
    static constexpr int BOSS_FAMILY_MAP = 5312;

    TeamRefusals() : InTeams(9) {}

    dev::World& world() { return server.topic<dev::World>(); }

    /// The client leads a team that the second player joins by its invitation.
    void leadWith(RawPlayer& member) {
        team().reqCreateTeam(TeamDefine::Free);
        advanceUntil([] { return store().isHasTeam(); });
        team().reqTeamInvite(member.id());
        advanceUntil([&] { return !member.received<SC_TEAM_INVITE>().empty(); });
        member.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
        advanceUntil([] { return store().getTeamMemberNum() == 2; });
    }

    /// The client stands in the world again after a change of map.
    void arriveAt(int mapId) {
        advanceUntil([this, mapId] { return MainPlayData::get().mapId == mapId && isInGame(); });
        advance(0.5s);
    }

    static bool wasRefused(RawPlayer& player, int textId) {
        const auto errors = player.received<SC_SYS_ERROR>();
        return std::ranges::count(errors, textId, &SC_SYS_ERROR::text_id) > 0;
    }
};

TEST_F(TeamRefusals, OnlyTheLeaderInvitesAndOnlyHisOwnInvitationIsTakenInTime) {
    RawPlayer member(server, "second");
    RawPlayer outsider(server, "third");
    advance(1s);
    leadWith(member);
    member.send(CS_TEAM_INVITE{.player_id = outsider.id()});
    advance(1s);
    EXPECT_TRUE(wasRefused(member, text::OnlyLeaderMay));
    EXPECT_TRUE(outsider.received<SC_TEAM_INVITE>().empty()) << "a member asks nobody into his leader's team";

    // An invitation answered after its question has counted down is past.
    RawPlayer late(server, "fourth");
    advance(1s);
    team().reqTeamInvite(late.id());
    advanceUntil([&] { return !late.received<SC_TEAM_INVITE>().empty(); });
    advance(13s);
    late.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
    advance(1s);
    EXPECT_TRUE(wasRefused(late, text::GuildRequestNoLongerValid));
    EXPECT_FALSE(teams().teamOf(late.id()));
    EXPECT_EQ(store().getTeamMemberNum(), 2);
}

TEST_F(TeamRefusals, AYesToOneWhoHasJoinedAnothersTeamSinceHeAskedIsPast) {
    RawPlayer inviter(server, "second");
    RawPlayer invitee(server, "third");
    advance(1s);
    inviter.send(CS_TEAM_INVITE{.player_id = invitee.id()});
    advance(0.5s);
    ASSERT_FALSE(invitee.received<SC_TEAM_INVITE>().empty());
    leadWith(inviter);
    invitee.send(CS_TEAM_AGREE_INVITE{.inviter_id = inviter.id()});
    advance(1s);
    EXPECT_TRUE(wasRefused(invitee, text::GuildRequestNoLongerValid));
    EXPECT_FALSE(teams().teamOf(invitee.id()));
    EXPECT_EQ(store().getTeamMemberNum(), 2);
}

// The team function opens at its level; before it, the hall's requests and an invitation are refused. An invitation is
// answered on its question, so one under the level may still say yes.
TEST_F(TeamRefusals, ThePlayerUnderTheTeamsLevelNeitherFoundsNorSeeksNorInvites) {
    RawPlayer newcomer(server, "second", RawPlayer::Unmade{});
    newcomer.makeCharacter();
    advance(1s);
    team().reqCreateTeam(TeamDefine::Free);
    advanceUntil([] { return store().isHasTeam(); });
    const std::int64_t teamId = store().getSelfTeamID();
    newcomer.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = 200});
    newcomer.send(CS_TEAM_MATCHING{.mission = TeamDefine::Free});
    newcomer.send(CS_TEAM_APPLY{.team_id = teamId});
    newcomer.send(CS_TEAM_INVITE{.player_id = self()});
    advance(3s);  // past the matching's wait
    const auto errors = newcomer.received<SC_SYS_ERROR>();
    EXPECT_EQ(std::ranges::count(errors, text::FunctionNotOpen, &SC_SYS_ERROR::text_id), 4);
    EXPECT_FALSE(teams().teamOf(newcomer.id()));
    EXPECT_TRUE(store().applicants.list().empty());

    team().reqTeamInvite(newcomer.id());
    advanceUntil([&] { return !newcomer.received<SC_TEAM_INVITE>().empty(); });
    newcomer.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
    advanceUntil([] { return store().getTeamMemberNum() == 2; });
}

// One who applied to two teams and joins the other, or founds his own, leaves the client's list of applicants at once.
TEST_F(TeamRefusals, AnApplicantWhoHasATeamNowLeavesTheOtherLeadersList) {
    team().reqCreateTeam(TeamDefine::Free);
    advanceUntil([] { return store().isHasTeam(); });
    RawPlayer otherLeader(server, "second");
    otherLeader.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = 200});
    for (const auto& [account, joinsElsewhere] :
         std::initializer_list<std::pair<const char*, bool>>{{"third", true}, {"fourth", false}}) {
        RawPlayer applicant(server, account);
        applicant.gm("level 40");  // of the client's team's levels
        advance(0.5s);
        applicant.send(CS_TEAM_APPLY{.team_id = store().getSelfTeamID()});
        applicant.send(CS_TEAM_APPLY{.team_id = teams().teamOf(otherLeader.id())->id});
        advanceUntil([&] { return static_cast<bool>(store().getApplyListMember(applicant.id())); });
        if (joinsElsewhere) {
            otherLeader.send(CS_TEAM_AGREE_APPLY{.player_id = applicant.id()});
        } else {
            applicant.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = 200});
        }
        advance(1s);
        ASSERT_TRUE(teams().teamOf(applicant.id())) << account;
        EXPECT_FALSE(store().getApplyListMember(applicant.id())) << account << " still waits in the list";
        EXPECT_FALSE(team().checkTeamApplyRedDoc()) << account;
    }
}

// A member below the ring task's level could not stay in a ring team, whose target waits for every member's level.
TEST_F(TeamRefusals, AnApplicantFromBeforeTheRingTargetIsNotTakenBelowItsLevel) {
    team().reqCreateTeam(TeamDefine::Free);
    advanceUntil([] { return store().isHasTeam(); });
    team().reqTeamTevieMission(TeamDefine::Free, TeamDefine::TeamMinLv, TeamDefine::TeamMaxLv);
    advanceUntil([] { return store().getMinLv() == TeamDefine::TeamMinLv; });
    RawPlayer applicant(server, "second");
    applicant.gm(fmt::format("level {}", ringLevel() - 1));  // of the free team's levels, below the ring's
    advance(0.5s);
    applicant.send(CS_TEAM_APPLY{.team_id = store().getSelfTeamID()});
    advanceUntil([&] { return static_cast<bool>(store().getApplyListMember(applicant.id())); });
    gm("level 60");
    advance(0.5s);
    team().reqTeamTevieMission(TeamDefine::ManyRing, TeamDefine::TeamMinLv, TeamDefine::TeamMaxLv);
    advanceUntil([] { return store().getTeamTarget() == TeamDefine::ManyRing; });
    team().reqTeamAgreeApply(applicant.id());
    advance(1s);
    EXPECT_FALSE(teams().teamOf(applicant.id()));
    EXPECT_EQ(store().getTeamMemberNum(), 1);
}

TEST_F(TeamRefusals, ATeamThatTakesAllStopsAtThree) {
    team().reqCreateTeam(TeamDefine::Free);
    advanceUntil([] { return store().isHasTeam(); });
    team().reqTeamTevieMission(TeamDefine::Free, TeamDefine::TeamMinLv, TeamDefine::TeamMaxLv);
    team().reqTeamAutoAgree(1);
    gm("teamapply 1");
    advanceUntil([] { return store().getTeamMemberNum() == 2; });
    gm("teamapply 2");
    advance(2s);
    EXPECT_EQ(teams().teamOf(self())->members.size(), std::size_t{TeamDefine::MAX_MEMBER});
    EXPECT_EQ(store().getTeamMemberNum(), TeamDefine::MAX_MEMBER);
}

// The flight goes to where the leader stands, and only where the member could fly on his own: no map above his level,
// and no mode's map, which has its own way in.
TEST_F(TeamRefusals, AMemberIsFlownToHisLeaderOnlyWhereHeMayGo) {
    RawPlayer member(server, "second");
    member.send(CS_MAP_ENTER{});
    advance(1s);
    leadWith(member);
    member.gm("level 10");
    gm("map 103");
    arriveAt(HIGH_MAP);
    const auto standing = [&] { return world().find(member.id())->mapId; };
    const int home = standing();
    member.send(CS_FLY_TO_LEADER{.map_id = HIGH_MAP});
    advance(1s);
    EXPECT_EQ(standing(), home);
    EXPECT_TRUE(wasRefused(member, text::MapNeedsLevel));

    member.gm("level 40");
    gm("map 5312");
    arriveAt(BOSS_FAMILY_MAP);
    member.forget();
    member.send(CS_FLY_TO_LEADER{.map_id = BOSS_FAMILY_MAP});
    member.send(CS_TEAM_CONCENTRATE{.kind = TeamDefine::LeaderPosition});
    advance(1s);
    EXPECT_EQ(standing(), home) << "the boss family is entered by its own way";
    EXPECT_TRUE(member.received<SC_TEAM_CONCENTRATE>().empty()) << "nor is he sent to walk there";

    gm("map 102");  // the field
    arriveAt(FIELD_MAP);
    member.send(CS_FLY_TO_LEADER{});
    advance(1s);
    member.send(CS_MAP_ENTER{});
    advance(0.5s);
    EXPECT_EQ(standing(), FIELD_MAP) << "beside his leader on an open map";
}

// A flight would make him again on the leader's map whole, without a revival and its price.
TEST_F(TeamRefusals, AFallenMemberIsFlownNowhere) {
    RawPlayer member(server, "second");
    member.send(CS_MAP_ENTER{});
    advance(1s);
    leadWith(member);
    gm("map 102");  // the field
    arriveAt(FIELD_MAP);
    const auto standing = [&] { return world().find(member.id()); };
    const int home = standing()->mapId;
    member.gm("die");
    advance(0.5s);
    ASSERT_FALSE(standing()->isAlive());
    member.send(CS_FLY_TO_LEADER{});
    advance(1s);
    member.send(CS_MAP_ENTER{});
    advance(0.5s);
    ASSERT_TRUE(standing());
    EXPECT_EQ(standing()->mapId, home);
    EXPECT_FALSE(standing()->isAlive());
}

}  // namespace

// The console tells a team command that finds nothing to do as refused, never as carried out.
TEST_F(TeamRefusals, ATeamCommandWithNothingToDoSaysWhyAndChangesNothing) {
    const auto refusedWith = [this](const std::string& command, std::string_view why) {
        SocialityController::getModel().getChannelData(ChannelType::SYSTEM).clear();
        gm(command);
        EXPECT_TRUE(saidInSystemChannel(why)) << command;
        EXPECT_FALSE(saidInSystemChannel("指令已执行")) << command;
    };
    refusedWith("teamdismiss", "你还没有队伍");
    refusedWith("teamapply 2", "你还没有队伍");
    team().reqCreateTeam(TeamDefine::Free);
    advanceUntil([] { return store().isHasTeam(); });
    refusedWith("teaminvite", "你已在队伍中");
    // No bot of the world is of a level this team takes.
    team().reqTeamTevieMission(TeamDefine::Free, TeamDefine::TeamMaxLv, TeamDefine::TeamMaxLv);
    advanceUntil([] { return store().getMinLv() == TeamDefine::TeamMaxLv; });
    refusedWith("teamapply 2", "没有队伍等级内的空闲机器人");
    EXPECT_EQ(store().getTeamMemberNum(), 1);
    EXPECT_FALSE(store().checkApplyList());
}
