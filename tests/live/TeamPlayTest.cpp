#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/World.h"
#include "live/support/InTeams.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ChatProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TeamProtocol.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/TeamInviteUI.h"
#include "zelgame/team/view/TeamUI.h"

using namespace std::chrono_literals;

namespace {

constexpr int TEAM_CHANNEL = 3;
constexpr int TEAM_FIELD_MAP = 102;
constexpr int THIRD_MAP = 103;

class TeamPlay : public InTeams {
protected:
    TeamPlay() : InTeams(9) {}

    static bool hasTeamLine(const std::string& part) {
        for (const ChatVo& line : SocialityController::getModel().getChannelData(ChannelType::RANKS)) {
            if (line.content.find(part) != std::string::npos) return true;
        }
        return false;
    }

    /// The second player joins the client's team by its invitation.
    void inviteAndAccept(RawPlayer& other) {
        team().reqCreateTeam(1);
        advanceUntil([] { return store().isHasTeam(); });
        team().reqTeamInvite(other.id());
        advanceUntil([&] { return !other.received<SC_TEAM_INVITE>().empty(); });
        EXPECT_EQ(other.received<SC_TEAM_INVITE>().back().inviter_id, self());
        other.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
        advanceUntil([] { return store().getTeamMemberNum() == 2; });
    }

    /// The leader's free team takes any level from now on, so that any bot about may join it.
    void openToEveryLevel() {
        team().reqTeamTevieMission(TeamDefine::Free, TeamDefine::TeamMinLv, TeamDefine::TeamMaxLv);
        advanceUntil([] { return store().getMinLv() == TeamDefine::TeamMinLv; });
    }

    /// At the start only bots lead the hall's teams.
    void joinAnOpenTeamOfTheHall() {
        team().reqTeamList(1, 0);
        advanceUntil([] { return store().getTabTeamList(0) && !store().getTabTeamList(0)->teamClassList.empty(); });
        const auto& teams = store().getTabTeamList(0)->teamClassList;
        const int level = MainPlayData::get().getLevel();
        const auto open = std::ranges::find_if(teams, [&](const TeamVo& entry) {
            return !entry.isFull() && entry.min_lv <= level && level <= entry.max_lv;
        });
        ASSERT_NE(open, teams.end());
        team().reqTeamApply(open->id);
        advanceUntil([] { return store().isHasTeam(); });
    }
};

TEST_F(TeamPlay, TwoPlayersTeamUpTalkInTheTeamChannelAndHandOverTheLead) {
    RawPlayer other(server, "second");
    other.gm("level 40");  // of the team's levels
    advance(1s);
    inviteAndAccept(other);
    EXPECT_TRUE(team().isSelfLeader());
    EXPECT_EQ(store().getSelfTeamMember(other.id())->name, other.name());
    arrive(other);
    team().openTeamUI();
    advanceUntil([this] { return isOpen<TeamUI>(); });
    advance(3s);  // the notice of his joining fades
    EXPECT_TRUE(showsText(other.name())) << "the team window names the member";
    inspect<TeamUI>("live");
    close<TeamUI>();

    other.send(CS_CHAT{.channel = TEAM_CHANNEL, .content = "跟我来"});
    advanceUntil([] { return hasTeamLine("跟我来"); });

    // A member's new level reaches the others' panels.
    other.gm("level 60");
    advanceUntil([&] { return store().getSelfTeamMember(other.id())->level == 60; });

    team().reqTeamChangeleader(other.id());
    advanceUntil([&] { return store().getLeader()->id == other.id(); });
    EXPECT_FALSE(team().isSelfLeader());
    EXPECT_FALSE(store().getSelfTeamMember(self())->isFollowState()) << "the former leader no longer follows";

    // The new leader kicks the client out.
    other.send(CS_TEAM_DELETE{.player_id = self(), .flag = 1});
    advanceUntil([] { return !store().isHasTeam(); });
    EXPECT_FALSE(server.topic<dev::Teams>().teamOf(self()));
}

// A level or a piece of gear raises a member's fight power, which his teammates' team window shows as he has it,
// open while it rose or opened after.
TEST_F(TeamPlay, AMembersRisenFightPowerShowsInTheTeamWindow) {
    RawPlayer other(server, "second");
    other.gm("level 40");
    advance(1s);
    inviteAndAccept(other);
    team().openTeamUI();
    advanceUntil([this] { return isOpen<TeamUI>(); });
    const std::int64_t before = store().getSelfTeamMember(other.id())->_power;
    other.gm("level 60");
    advanceUntil([&] { return store().getSelfTeamMember(other.id())->level == 60; });
    advance(1s);
    const std::int64_t power = dev::baseData(other.character()).fight;
    ASSERT_GT(power, before);
    EXPECT_EQ(store().getSelfTeamMember(other.id())->_power, power);
    EXPECT_TRUE(showsText(std::to_string(power))) << "the open window shows his power as it is now";
    inspect<TeamUI>("risen power");

    close<TeamUI>();
    team().openTeamUI();
    advanceUntil([this] { return isOpen<TeamUI>(); });
    EXPECT_TRUE(showsText(std::to_string(power))) << "and so does the window opened again";
}

// The invitation list, open before there is a team, offers nobody who stands in the team that his yes founds.
TEST_F(TeamPlay, TheInvitationListDropsANearbyPlayerOnceHeHasJoined) {
    RawPlayer other(server, "second");
    other.gm("level 40");
    advance(1s);
    arrive(other);
    const auto listsHim = [&] {
        const int rows = widget<zel::PagedGridView>("lvInvite").getItemCount();
        for (int row = 0; row < rows; ++row) {
            if (textOf(fmt::format("lvInvite/{}/playerName", row)) == other.name()) return true;
        }
        return false;
    };
    team().openTeamInviteUI();
    advanceUntil([this] { return isOpen<TeamInviteUI>(); });
    click("nearbyContainer");
    advanceUntil(listsHim);
    team().reqTeamInvite(other.id());
    advanceUntil([&] { return !other.received<SC_TEAM_INVITE>().empty(); });
    other.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
    advanceUntil([] { return store().getTeamMemberNum() == 2; });
    advance(1.5s);
    EXPECT_FALSE(listsHim()) << "a member of the team is no one to invite";

    close<TeamInviteUI>();
    team().openTeamInviteUI();
    advanceUntil([this] { return isOpen<TeamInviteUI>(); });
    click("nearbyContainer");
    advance(0.5s);
    EXPECT_FALSE(listsHim()) << "nor when the list is opened again";
}

// A player who rises in sight, as by the game master's `all`, is offered at the level he has risen to.
TEST_F(TeamPlay, TheInvitationListGivesANearbyPlayerTheLevelHeRoseToInSight) {
    constexpr int RISEN = 300;
    RawPlayer other(server, "second");
    other.gm("level 40");
    advance(1s);
    arrive(other);
    other.gm(fmt::format("level {}", RISEN));
    advance(1s);
    team().openTeamInviteUI();
    advanceUntil([this] { return isOpen<TeamInviteUI>(); });
    click("nearbyContainer");
    const auto shownLevel = [&] {
        const int rows = widget<zel::PagedGridView>("lvInvite").getItemCount();
        for (int row = 0; row < rows; ++row) {
            if (textOf(fmt::format("lvInvite/{}/playerName", row)) == other.name())
                return textOf(fmt::format("lvInvite/{}/labLevel", row));
        }
        return std::string();
    };
    advanceUntil([&] { return !shownLevel().empty(); });
    EXPECT_EQ(shownLevel(), lang(text::LevelN, RISEN));
}

TEST_F(TeamPlay, OnlyAnInvitationSentIsAnsweredAndOnlyOnce) {
    RawPlayer other(server, "second");
    advance(1s);
    other.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
    advance(1s);
    EXPECT_FALSE(store().isHasTeam()) << "nobody joins a player who asked nobody";
    EXPECT_FALSE(server.topic<dev::Teams>().teamOf(other.id()));

    inviteAndAccept(other);
    other.send(CS_TEAM_DELETE{.player_id = other.id(), .flag = 1});
    advanceUntil([] { return store().getTeamMemberNum() == 1; });
    other.send(CS_TEAM_AGREE_INVITE{.inviter_id = self()});
    advance(1s);
    EXPECT_EQ(store().getTeamMemberNum(), 1) << "an invitation is answered once";
}

TEST_F(TeamPlay, AFollowerFliesAfterHisLeaderToAnotherMap) {
    RawPlayer other(server, "second");
    other.send(CS_MAP_ENTER{});
    advance(1s);
    inviteAndAccept(other);
    team().reqTeamChangeleader(other.id());
    advanceUntil([&] { return store().getLeader()->id == other.id(); });

    team().reqTeamFollowState(1);
    advanceUntil([] { return team().isSelfFollowState(); });
    EXPECT_TRUE(team().getSceneFollowState());

    other.gm("item 10034 1");  // a pair of fly shoes
    other.send(CS_MAP_FLYMAP{.map_id = TEAM_FIELD_MAP});
    other.send(CS_MAP_ENTER{});
    advanceUntil([] { return MainPlayData::get().mapId == TEAM_FIELD_MAP; });
    advanceUntil([this] { return isInGame(); });
}

// A copy is left only by its own way: a member who stands on one is neither told of his leader's flights nor flown
// out to him when he asks.
TEST_F(TeamPlay, AMemberOnACopyStaysThereWhenHeAsksToFlyToHisLeader) {
    RawPlayer member(server, "second");
    member.send(CS_MAP_ENTER{});
    advance(1s);
    inviteAndAccept(member);
    member.send(CS_TEAM_FOLLOW_STATE{.state = 1});
    dev::World& world = server.topic<dev::World>();
    world.enterCopy(member.session(), TEAM_FIELD_MAP, member.id(), world.entranceOf(TEAM_FIELD_MAP));
    member.send(CS_MAP_ENTER{});
    advance(0.5s);
    const auto onTheCopy = world.find(member.id())->place();
    ASSERT_NE(world.find(member.id())->copy, 0);

    member.forget();
    gm("item 10034 1");  // a pair of fly shoes
    sendNetMsg(CS_MAP_FLYMAP{.map_id = THIRD_MAP});
    advanceUntil([] { return MainPlayData::get().mapId == THIRD_MAP; });
    advance(1s);
    EXPECT_TRUE(member.received<SC_LEADER_FLY>().empty());
    member.send(CS_FLY_TO_LEADER{.map_id = THIRD_MAP});
    advance(1s);
    EXPECT_EQ(world.find(member.id())->place(), onTheCopy);
    EXPECT_EQ(member.lastRefusal(), text::NotInsideDungeon);
}

TEST_F(TeamPlay, MatchingFindsAPlaceOrLeadsATeamThatBotsJoinAndBotsAnswerTheCall) {
    // Bots join a ring team only of the ring's levels, and the player matches for one of them.
    raiseBots(TeamDefine::TeamMissionMinLV);
    gm("level 50");
    team().reqTeamMatching(2);
    advanceUntil([] { return store().isHasTeam(); });
    EXPECT_EQ(store().getTeamTarget(), 2);
    EXPECT_EQ(store().getMinLv(), ringLevel()) << "a ring team, whoever founded it";
    advanceUntil([] { return store().getTeamMemberNum() == 3; });

    if (!team().isSelfLeader()) return;  // a bot's open ring team took the client in
    team().reqTeamConcentrate(1, 0, false);
    advanceUntil([] { return store().checkAllPlayerFollow(); });
}

TEST_F(TeamPlay, ABotThatFollowsGoesAlongWhenItsLeaderChangesMap) {
    team().reqCreateTeam(1);
    advanceUntil([] { return store().isHasTeam(); });
    openToEveryLevel();
    team().reqTeamAutoAgree(1);
    gm("teamapply 2");
    advanceUntil([] { return store().getTeamMemberNum() == 3; });
    team().reqTeamConcentrate(1, 0, false);
    advanceUntil([] { return store().checkAllPlayerFollow(); });

    // Bots stroll the village and the field; none is on the third map unless it follows its leader there.
    gm("map 103");
    advanceUntil([] { return MainPlayData::get().mapId == THIRD_MAP; });
    advanceUntil([] {
        return std::ranges::all_of(store().getSelfTeamMemberList(), [](const auto& member) {
            return member->id == self() || SceneController::getActorVo(member->id);
        });
    });
}

// A bot that applies or answers a call for members is of a level the team takes, as a player who applies must be.
TEST_F(TeamPlay, APlayersTeamTakesInOnlyBotsOfLevelsItTakes) {
    dev::Teams& teams = server.topic<dev::Teams>();
    team().reqCreateTeam(1);
    advanceUntil([] { return store().isHasTeam(); });
    team().reqTeamAutoAgree(1);
    // Above every bot's level.
    team().reqTeamTevieMission(TeamDefine::Free, 100, TeamDefine::TeamMaxLv);
    advanceUntil([] { return store().getMinLv() == 100; });
    gm("teamapply 2");
    team().reqRectuit();
    advance(5s);
    EXPECT_EQ(teams.teamOf(self())->members.size(), 1U) << "no bot is of the levels 100 to 200";

    openToEveryLevel();
    gm("teamapply 2");
    advanceUntil([] { return store().getTeamMemberNum() == TeamDefine::MAX_MEMBER; });
}

// The hall's teams that bots found keep their own level bounds: no bot leads a team of levels it is not of.
TEST_F(TeamPlay, TheHallsBotTeamsAreLedByBotsOfLevelsTheirTeamsTake) {
    team().reqTeamList(1, 0);
    advanceUntil([] { return store().getTabTeamList(0) && !store().getTabTeamList(0)->teamClassList.empty(); });
    for (const TeamVo& entry : store().getTabTeamList(0)->teamClassList) {
        EXPECT_GE(entry.leader_level, entry.min_lv) << entry.leader_name << " leads a team of target " << entry.mission;
        EXPECT_LE(entry.leader_level, entry.max_lv) << entry.leader_name;
    }
}

TEST_F(TeamPlay, TheHallListsTheBotsTeamsAndAnApplicationToAnOpenOneJoinsIt) {
    joinAnOpenTeamOfTheHall();
    EXPECT_FALSE(team().isSelfLeader());
}

// Modes lend the village's bots to copies (the tower, the royale, the rooms); a copy that goes takes them with it.
TEST_F(TeamPlay, ABotLeaderGoneWithACopyLeavesItsTeamAndTheHallListsNoTeamWithoutItsLeader) {
    const auto hallTeams = [this] {
        team().reqTeamList(1, 0);
        advance(1s);
        return store().getTabTeamList(0)->teamClassList;
    };
    const std::vector<TeamVo> before = hallTeams();
    ASSERT_FALSE(before.empty());
    const std::string gone = before.front().leader_id;
    dev::World& world = server.topic<dev::World>();
    RawPlayer visitor(server, "second");
    world.enterCopy(visitor.session(), TEAM_FIELD_MAP, visitor.id(), world.entranceOf(TEAM_FIELD_MAP));
    visitor.send(CS_MAP_ENTER{});
    advance(0.1s);
    world.relocate(*world.find(gone), {TEAM_FIELD_MAP, world.copyOf(TEAM_FIELD_MAP, visitor.id())},
                   world.entranceOf(TEAM_FIELD_MAP));
    world.leaveCopy(visitor.session());
    visitor.send(CS_MAP_ENTER{});
    advance(0.1s);
    ASSERT_FALSE(world.find(gone)) << "the copy took the bot with it";

    EXPECT_FALSE(server.topic<dev::Teams>().teamOf(gone));
    for (const TeamVo& listed : hallTeams()) {
        EXPECT_NE(listed.leader_id, gone);
        EXPECT_NE(listed.leader_avatar, 0) << "the team of " << listed.leader_id << " has a leader without a face";
    }
}

TEST_F(TeamPlay, AFollowerGoesAlongWhenHisBotLeaderGoesBetweenTheVillageAndTheField) {
    joinAnOpenTeamOfTheHall();
    team().reqTeamFollowState(1);
    advanceUntil([] { return team().isSelfFollowState(); });
    const auto isBesideTheLeader = [this] {
        return isInGame() && MainPlayData::get().mapId == store().getLeader()->getMapId();
    };
    advanceUntil(isBesideTheLeader);
    const int firstMap = MainPlayData::get().mapId;
    advanceUntil([&] { return MainPlayData::get().mapId != firstMap && isBesideTheLeader(); });
    EXPECT_TRUE(MainPlayData::get().mapId == TEAM_FIELD_MAP || MainPlayData::get().mapId == dev::World::HOME_MAP);
}

TEST_F(TeamPlay, AHighLeadersTeamTakesInTheInviteeWhoSaysYesAndTellsWhyWhenItFilledMeanwhile) {
    RawPlayer leader(server, "second");
    leader.gm("level 300");
    leader.send(CS_CREATE_TEAM{.mission = 1, .min_lv = 120, .max_lv = 200});
    advance(1s);
    leader.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    click("btn_sure");
    advanceUntil([] { return store().getTeamMemberNum() == 2; });

    // The next invitation finds the team full by the time it is accepted: the invitee is told so.
    team().reqTeamDelete(self());
    advanceUntil([] { return !store().isHasTeam(); });
    leader.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    leader.send(CS_TEAM_AUTO_AGREE{.flag = 1});
    // The bots about are all under the team's lowest level until the leader takes any level.
    leader.send(CS_TEAM_REVISE_MISSION{
        .mission = TeamDefine::Free, .min_lv = TeamDefine::TeamMinLv, .max_lv = TeamDefine::TeamMaxLv});
    leader.gm("teamapply 2");
    advanceUntil([&] { return server.topic<dev::Teams>().teamOf(leader.id())->isFull(); });
    click("btn_sure");
    advanceUntil([this] { return showsText(lang(text::TeamIsFull)); });
    EXPECT_FALSE(store().isHasTeam());
}

// A player under the ring's least level neither founds nor joins a ring team, nor makes his own one, by any road; once
// of its level he founds one.
TEST_F(TeamPlay, ARingTeamIsNeitherFoundedNorJoinedUnderTheRingsLevel) {
    const auto refused = [this] { return showsText(lang(text::TeamLevelNotFit)); };
    // The team's function stays open below the level that opened it.
    gm(fmt::format("level {}", ringLevel() - 1));
    advance(0.5s);
    team().reqCreateTeam(TeamDefine::ManyRing);
    advanceUntil(refused);
    advance(3s);
    team().reqTeamMatching(TeamDefine::ManyRing);
    advance(3s);  // past the matching's wait
    EXPECT_FALSE(store().isHasTeam()) << "neither founded nor matched under the ring's level";

    team().reqCreateTeam(TeamDefine::Free);
    advanceUntil([] { return store().isHasTeam(); });
    team().reqTeamTevieMission(TeamDefine::ManyRing);
    advance(1s);
    EXPECT_EQ(store().getTeamTarget(), TeamDefine::Free) << "his own team stays free";
    team().reqTeamDelete(self(), 1);
    advanceUntil([] { return !store().isHasTeam(); });

    RawPlayer ringLeader(server, "ring");
    ringLeader.gm("level 60");
    ringLeader.send(CS_CREATE_TEAM{.mission = TeamDefine::ManyRing, .min_lv = 0, .max_lv = 200});
    advance(0.5s);
    ringLeader.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    click("btn_sure");
    advance(1s);
    EXPECT_FALSE(store().isHasTeam()) << "an invitation takes him into no ring team either";
    EXPECT_EQ(server.topic<dev::Teams>().teamOf(ringLeader.id())->members.size(), 1U);

    gm(fmt::format("level {}", ringLevel()));
    team().reqCreateTeam(TeamDefine::ManyRing);
    advanceUntil([] { return store().isHasTeam(); });
    EXPECT_EQ(store().getTeamTarget(), TeamDefine::ManyRing);
}

// What no window sends: a target without a row, levels out of range, a flood of notices, the lead's requests by a
// member, an invitation to oneself. Each is refused and changes nothing.
TEST_F(TeamPlay, TheServerRefusesTeamRequestsThatNoWindowSends) {
    RawPlayer raider(server, "raider");
    advance(1s);
    dev::Teams& teams = server.topic<dev::Teams>();
    for (const int mission : {0, 4, 77, -1}) {
        raider.send(CS_CREATE_TEAM{.mission = mission, .min_lv = 0, .max_lv = 200});
        raider.send(CS_TEAM_MATCHING{.mission = mission});
    }
    advance(3s);  // past the matching's wait
    EXPECT_FALSE(teams.teamOf(raider.id())) << "a team of no target";

    raider.send(CS_CREATE_TEAM{.mission = 1, .min_lv = -50, .max_lv = 9999});
    advance(0.5s);
    ASSERT_TRUE(teams.teamOf(raider.id()));
    EXPECT_EQ(teams.teamOf(raider.id())->minLv, 0);
    EXPECT_EQ(teams.teamOf(raider.id())->maxLv, TeamDefine::TeamMaxLv);
    raider.send(CS_TEAM_REVISE_MISSION{.mission = 77, .min_lv = 10, .max_lv = 20});
    advance(0.5s);
    EXPECT_EQ(teams.teamOf(raider.id())->mission, 1);
    EXPECT_EQ(teams.teamOf(raider.id())->minLv, 0);
    // His team becomes a ring team only once he is of the ring's level.
    raider.gm(fmt::format("level {}", ringLevel() - 1));
    raider.send(CS_TEAM_REVISE_MISSION{.mission = 2, .min_lv = 50, .max_lv = 200});
    advance(0.5s);
    EXPECT_EQ(teams.teamOf(raider.id())->mission, 1) << "under the ring's level";
    raider.gm(fmt::format("level {}", ringLevel()));
    raider.send(CS_TEAM_REVISE_MISSION{.mission = 2, .min_lv = 300, .max_lv = 50});
    advance(0.5s);
    EXPECT_EQ(teams.teamOf(raider.id())->mission, 2);
    EXPECT_EQ(teams.teamOf(raider.id())->minLv, 50);
    EXPECT_EQ(teams.teamOf(raider.id())->maxLv, TeamDefine::TeamMaxLv);
    // The ring's teams take no one under its least level, whatever the request names.
    for (const auto& [first, second, lowest, highest] :
         {std::tuple{0, 120, ringLevel(), 120}, {0, ringLevel() - 1, ringLevel(), ringLevel()}}) {
        raider.send(CS_TEAM_REVISE_MISSION{.mission = TeamDefine::ManyRing, .min_lv = first, .max_lv = second});
        advance(0.5s);
        EXPECT_EQ(teams.teamOf(raider.id())->minLv, lowest) << first;
        EXPECT_EQ(teams.teamOf(raider.id())->maxLv, highest) << second;
    }

    const auto notices = [&] {
        return std::ranges::count_if(raider.received<SC_CHAT_SYSTEM>(), [](const SC_CHAT_SYSTEM& line) {
            return line.content.find("正在招募队员") != std::string::npos;
        });
    };
    for (int times = 0; times < 5; ++times) raider.send(CS_TEAM_RECRUIT{});
    advance(0.5s);
    EXPECT_EQ(notices(), 1) << "one notice a cooldown";
    advance(5s);
    raider.send(CS_TEAM_RECRUIT{});
    advance(0.5s);
    EXPECT_EQ(notices(), 2);

    raider.send(CS_TEAM_INVITE{.player_id = raider.id()});
    advance(0.5s);
    EXPECT_TRUE(raider.received<SC_TEAM_INVITE>().empty()) << "nobody is asked into his own team";

    // An invitation is asked once until it is answered or a while has gone; the client, a member then, asks for what
    // only the leader may do.
    const auto cooling = [&] {
        return std::ranges::count(raider.received<SC_SYS_ERROR>(), text::RecruitCooling, &SC_SYS_ERROR::text_id);
    };
    const auto coolingBefore = cooling();
    gm("level 50");  // of the ring's level, which his team has
    for (int times = 0; times < 3; ++times) raider.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    EXPECT_EQ(cooling(), coolingBefore + 2);
    click("btn_sure");
    advanceUntil([] { return store().getTeamMemberNum() == 2; });
    team().reqTeamDelete(raider.id(), 1);
    team().reqTeamTevieMission(1, 10, 20);
    advanceUntil([this] { return showsText(lang(text::OnlyLeaderMay)); });
    advance(1s);
    EXPECT_EQ(store().getTeamMemberNum(), 2);
    EXPECT_EQ(teams.teamOf(raider.id())->leaderId(), raider.id());
    EXPECT_EQ(teams.teamOf(raider.id())->mission, 2);
}

}  // namespace
