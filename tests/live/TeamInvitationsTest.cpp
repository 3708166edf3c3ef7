// The roads of a team invitation that the player answers on its question: wherever the two stand and whatever the
// inviter did meanwhile, a yes leaves the invitee in a team or tells him why not.
#include <functional>
#include <string>

#include "core/utils/Lang.h"
#include "devserver/topics/team/Teams.h"
#include "live/support/InTeams.h"
#include "live/support/RawPlayer.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "protocol/MapProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TeamProtocol.h"
#include "texts/guild.h"
#include "texts/team.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

using namespace std::chrono_literals;

namespace {

class TeamInvitations : public InTeams {
protected:
    TeamInvitations() : InTeams(3) {}

    static constexpr int FIELD_MAP = 102;
    static constexpr int THIRD_MAP = 103;

    /// The question of an invitation shows, and the player says yes on it.
    void answerYes() {
        advanceUntil([this] { return isVisible("btn_sure"); });
        click("btn_sure");
    }

    /// The player's team, as his client and the server see it, is the one that `leader` leads.
    void expectTeamLedBy(const RawPlayer& leader) {
        advanceUntil([] { return store().isHasTeam(); });
        ASSERT_TRUE(store().getLeader());
        EXPECT_EQ(store().getLeader()->id, leader.id());
        const auto team = teams().teamOf(self());
        ASSERT_TRUE(team);
        EXPECT_EQ(team->leaderId(), leader.id());
        EXPECT_EQ(store().getTeamMemberNum(), static_cast<int>(team->members.size()));
    }
};

TEST_F(TeamInvitations, AYesJoinsTheInviterWhileTheTwoStandOnOtherMaps) {
    RawPlayer inviter(server, "second");
    inviter.gm("item 10034 1");  // a pair of fly shoes
    inviter.send(CS_MAP_FLYMAP{.map_id = FIELD_MAP});
    inviter.send(CS_MAP_ENTER{});
    gm("map 103");
    advanceUntil([] { return MainPlayData::get().mapId == THIRD_MAP; });
    advanceUntil([this] { return isInGame(); });
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    answerYes();
    expectTeamLedBy(inviter);
}

// A mouse that jumps onto the yes and clicks it at once, as a quick hand does, joins as a slow click does.
TEST_F(TeamInvitations, AQuickMouseClickOnTheYesJoins) {
    RawPlayer inviter(server, "second");
    arrive(inviter);
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    engine::Input& input = game().director().input();
    const engine::Vec2 yes = widget<zel::Widget>("btn_sure").getScreenCenter();
    input.mouseMoved(yes);
    input.touchMoved(engine::Touch::MOUSE_ID, yes);
    advance(0.15s);
    input.touchBegan(engine::Touch::MOUSE_ID, yes);
    input.touchEnded(engine::Touch::MOUSE_ID, yes);
    expectTeamLedBy(inviter);
}

// The question that shows is the latest; a yes answers it, and the team of the earlier inviter is not joined.
TEST_F(TeamInvitations, AYesToTheSecondOfTwoInvitationsJoinsTheSecondInviter) {
    RawPlayer first(server, "first2");
    RawPlayer second(server, "second");
    advance(1s);
    first.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = 200});
    first.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    second.send(CS_TEAM_INVITE{.player_id = self()});
    advance(0.5s);
    answerYes();
    expectTeamLedBy(second);
    EXPECT_EQ(teams().teamOf(first.id())->members.size(), 1U);
}

// The later of two invitations takes the dialog; the earlier is not lost: a no to the later asks it again, with what
// is left of its countdown, and a yes to it joins the earlier inviter, the later one told of the refusal.
TEST_F(TeamInvitations, ANoToTheLaterOfTwoInvitationsAsksTheEarlierAgainAndAYesJoinsIt) {
    RawPlayer first(server, "first2");
    RawPlayer second(server, "second");
    advance(1s);
    first.send(CS_TEAM_INVITE{.player_id = self()});
    const auto asksFor = [this](const RawPlayer& inviter) { return showsText("【" + inviter.name() + "】"); };
    advanceUntil([&] { return asksFor(first); });
    advance(3s);
    second.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([&] { return asksFor(second); });
    const auto refusals = second.received<SC_SYS_ERROR>().size();
    click("btn_cancel");
    advanceUntil([&] { return asksFor(first); });
    const std::string count = textOf("countDownTxt");
    const auto digits = count.find_first_of("0123456789");
    ASSERT_NE(digits, std::string::npos) << count;
    EXPECT_LT(std::stoi(count.substr(digits)), 10) << "its countdown ran on while it waited: " << count;
    answerYes();
    expectTeamLedBy(first);
    EXPECT_EQ(second.received<SC_SYS_ERROR>().size(), refusals + 1) << "told of the no";
}

TEST_F(TeamInvitations, AYesAfterTheInviterLeftOrDissolvedHisTeamJoinsHim) {
    const std::pair<std::string, std::function<void(RawPlayer&)>> meanwhile[] = {
        {"second", [](RawPlayer& inviter) { inviter.send(CS_TEAM_DELETE{.player_id = inviter.id(), .flag = 1}); }},
        {"third", [](RawPlayer& inviter) { inviter.gm("teamdismiss"); }},
    };
    for (const auto& [account, whatTheInviterDoes] : meanwhile) {
        RawPlayer inviter(server, account);
        advance(1s);
        inviter.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = 200});
        inviter.send(CS_TEAM_INVITE{.player_id = self()});
        advanceUntil([this] { return isVisible("btn_sure"); });
        whatTheInviterDoes(inviter);
        advance(0.5s);
        answerYes();
        expectTeamLedBy(inviter);
        TeamController::get().reqTeamDelete(self());
        advanceUntil([] { return !store().isHasTeam(); });
    }
}

// A question that waited while the connection was cut is closed without an answer; the inviter may ask again at
// once, and that yes joins.
TEST_F(TeamInvitations, AfterACutTheInviterAsksAgainAndAYesJoins) {
    RawPlayer inviter(server, "second");
    advance(1s);
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_FALSE(isVisible("btn_sure"));
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    answerYes();
    expectTeamLedBy(inviter);
}

// An invitation that reaches the invitee in a dungeon asks nothing there; once he is out, and the server's wait before
// the same inviter asks again has passed, a new invitation is asked and a yes joins.
TEST_F(TeamInvitations, AnInvitationIntoADungeonAsksNothingAndOneAfterItJoins) {
    RawPlayer inviter(server, "second");
    gm("level 200");
    gm("dup 7001");
    advanceUntil([this] { return MapTypeUtil::isInDup() && isInGame(); });
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    advance(1s);
    EXPECT_FALSE(isVisible("btn_sure"));
    DupMainController::get().requestExitDup();
    advanceUntil([this] { return !MapTypeUtil::isInDup() && isInGame(); });
    advance(15s);
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    answerYes();
    expectTeamLedBy(inviter);
}

TEST_F(TeamInvitations, AYesToAnInviterGoneOffLineIsToldSo) {
    auto inviter = std::make_unique<RawPlayer>(server, "second");
    advance(1s);
    inviter->send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    inviter.reset();
    advance(0.5s);
    click("btn_sure");
    advanceUntil([this] { return showsText(lang(text::TeamPlayerOffline)); });
    EXPECT_FALSE(store().isHasTeam());
}

// The question counts its ten seconds from the invitation's arrival, and the server waits for the answer that long in
// real seconds: a game master who moves the world's clock meanwhile does not void it.
TEST_F(TeamInvitations, AYesAfterTheClockWasMovedOnJoins) {
    RawPlayer inviter(server, "second");
    arrive(inviter);
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    inviter.gm("clock 30");
    advance(1s);
    answerYes();
    expectTeamLedBy(inviter);
}

// A yes that reaches the server after it stopped waiting, here once the question answered no at its end, is told so
// rather than met with silence.
TEST_F(TeamInvitations, AYesToAnInvitationNoLongerHeldIsToldSo) {
    RawPlayer inviter(server, "second");
    arrive(inviter);
    inviter.send(CS_TEAM_INVITE{.player_id = self()});
    advanceUntil([this] { return isVisible("btn_sure"); });
    advanceUntil([this] { return !isVisible("btn_sure"); });
    TeamController::get().reqAgreeInvite(inviter.id());
    advanceUntil([this] { return showsText(lang(text::GuildRequestNoLongerValid)); });
    EXPECT_FALSE(store().isHasTeam());
}

}  // namespace

// A member whose connection is lost, and who logs in again once his client has given up, is still in his team: the
// server no longer takes his figure, gone with his session, for a bot's that leaves its team.
TEST_F(TeamInvitations, AMemberWhoLosesHisConnectionAndLogsInAgainIsStillInHisTeam) {
    RawPlayer leader(server, "second");
    arrive(leader);
    leader.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = 200});
    leader.send(CS_TEAM_INVITE{.player_id = self()});
    answerYes();
    expectTeamLedBy(leader);
    awayAndBack({});
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    expectTeamLedBy(leader);
    EXPECT_EQ(store().getTeamMemberNum(), 2);
}
