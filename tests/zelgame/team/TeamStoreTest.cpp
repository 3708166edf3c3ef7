/*
 * Checks how incoming team messages change the stored team, the hall lists and the applicants, and
 * which events, warnings, texts and chat lines follow. Tests send a message and then read the
 * model shared through TeamController, while Heard objects collect the events fired after their
 * creation. Where a listener is created therefore decides what its count covers. The later tests
 * turn to outgoing requests, their default level bounds and the invitation dialog.
 */
#include "TeamTesting.h"
#include "protocol/ChatProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"

using namespace teamTesting;
using namespace std::chrono_literals;

class TeamStore : public InGame {
protected:
    static TeamModel& store() { return TeamController::getModel(); }

    static std::vector<std::string> memberIds() { return store().team.memberIds(); }

    // The target must have a tab, because the list is dereferenced unchecked; an unknown target
    // such as 9 yields an empty pointer.
    static std::vector<std::int64_t> hallIds(int target) {
        std::vector<std::int64_t> ids;
        for (const TeamVo& team : store().getTabTeamList(target)->teamClassList) ids.push_back(team.id);
        return ids;
    }

    // Tests compare this with an earlier reading, so lines already in the channel do not matter.
    static std::size_t teamLines() { return SocialityController::getModel().getChannelData(ChannelType::RANKS).size(); }
};

TEST_F(TeamStore, AReportOrdersTheLeaderFirstThenByJoinTimeAndKeepsMembersItLacks) {
    Heard<Event::TeamerNumChange> joined;
    // Leader "2" joined last, at 40, and still comes first; the others follow by join time, 20
    // before 30. The follow index is the player's own place in that order, counted from zero.
    receive(report({member("3", 2, 30), member(SELF, 2, 20), member("2", 1, 40)}));
    EXPECT_EQ(memberIds(), (std::vector<std::string>{"2", SELF, "3"}));
    EXPECT_EQ(store().team.leaderId, "2");
    EXPECT_TRUE(store().getLeader()->isFollowState()) << "a leader reads as following whatever the entry says";
    EXPECT_EQ(store().team.followIndex, 1);
    EXPECT_EQ(joined.size(), 3U);

    // Join time 10 now puts "3" ahead of the player's 20, which moves the follow index from 1 to
    // 2. Nobody is new, so the event count stays at 3.
    receive(report({member("3", 2, 10), member("2", 1, 40)}));
    EXPECT_EQ(memberIds(), (std::vector<std::string>{"2", "3", SELF})) << "the member missing from it stays";
    EXPECT_EQ(store().team.followIndex, 2);
    EXPECT_EQ(joined.size(), 3U);
}

TEST_F(TeamStore, AttributeChangesTellOnlyWhatOthersShow) {
    receive(report({member(SELF, 1, 1), member("2", 2, 2)}));
    // Keeps the bare address, so that the comparison below can tell an update in place from a
    // replaced record.
    const TeamMemberVo* record = store().getSelfTeamMember("2").get();
    Heard<Event::UpdateTeamerOnline> online;
    Heard<Event::UpdateTeamerLevel> levels;
    // Four attributes change but only the online one fires an event here. Key 9 ends up as the
    // map, 7 and 8 as the recorded x and y.
    receive(SC_TEAM_MEMBER_ATTR{.player_id = "2", .attrs = {{5, 0}, {9, 202}, {7, 120}, {8, 340}}});
    ASSERT_EQ(online.size(), 1U);
    EXPECT_EQ(online[0].playerId, "2");
    EXPECT_EQ(online[0].value, 0);
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(record, store().getSelfTeamMember("2").get()) << "records are updated in place";
    EXPECT_EQ(record->getMapId(), 202);
    EXPECT_EQ(record->recordedPos(), engine::Vec2(120, 340));
    EXPECT_FALSE(record->isOnline());

    // An unknown member causes one warning and no event, rather than a new record.
    receive(SC_TEAM_MEMBER_ATTR{.player_id = "nobody", .attrs = {{1, 99}}});
    EXPECT_EQ(takeWarnings().size(), 1U);
    EXPECT_TRUE(levels.empty());
}

TEST_F(TeamStore, TheHallKeepsOneRecordATeamOpenTeamsAtTheTaskFirst) {
    const auto hall = [](std::int64_t id, int members, int taskState) {
        return TeamHallEntry{.id = id, .leader_id = std::to_string(id), .member_num = members, .task_state = taskState};
    };
    // Team 1 has three members and is full, so it goes last despite task state 1. Teams 4 and 3
    // are open with state 1 and lead, then comes team 2 with state 0. Team 2 is listed twice but
    // kept once, with the later member count of 1.
    receive(SC_TEAM_LIST{.page = 2,
                         .total_page = 3,
                         .mission = 1,
                         .list = {hall(1, 3, 1), hall(2, 2, 0), hall(3, 1, 1), hall(4, 2, 1), hall(2, 1, 0)}});
    EXPECT_EQ(hallIds(1), (std::vector<std::int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(store().getTabTeamList(1)->teamClassList.at(2).member_num, 1) << "filled from the later entry";
    EXPECT_EQ(store().getTabTeamList(1)->curPage, 2);

    // The message claims page 5 of 9, but with no teams in it those numbers are not taken over.
    receive(SC_TEAM_LIST{.page = 5, .total_page = 9, .mission = 1});
    EXPECT_TRUE(hallIds(1).empty());
    EXPECT_EQ(store().getTabTeamList(1)->totalPage, 0) << "an empty list leaves the page at its start";

    // No tab exists for mission 9, so the list is dropped with a warning and no tab is created for
    // it.
    receive(SC_TEAM_LIST{.mission = 9, .list = {hall(1, 1, 0)}});
    EXPECT_EQ(takeWarnings().size(), 1U);
    EXPECT_FALSE(store().getTabTeamList(9));
}

TEST_F(TeamStore, MemberUpdatesTellThePlayerAndTheTeamChannelWithTheNameEscaped) {
    receive(report({member(SELF, 1, 1)}));
    const std::size_t before = teamLines();
    TeamMemberEntry newcomer = member("2", 2, 2);
    // A name can hold markup, so it must be escaped before it goes into a shown text; otherwise
    // its tags would be read as formatting.
    newcomer.name = "<b>阿</b>";
    receive(SC_TEAM_MEMBER_UPDATE{.team_id = 77, .member = newcomer});
    EXPECT_EQ(teamLines(), before + 1);
    EXPECT_TRUE(showsText("&lt;b&gt;阿&lt;/b&gt;加入了队伍"));

    advance(5s);
    // The same entry again adds nobody, yet it still writes one more line to the channel.
    receive(SC_TEAM_MEMBER_UPDATE{.team_id = 77, .member = newcomer});
    EXPECT_EQ(teamLines(), before + 2) << "an online member still online is told to the team channel";
}

TEST_F(TeamStore, LeavingResetsTheStoreAndEndsFollowingAndADissolutionDoesToo) {
    receive(report({member("2", 1, 1), member(SELF, 2, 2, 1, 1), member("3", 2, 3)}));
    // The listeners start after the report, so the events for the three joining members are not
    // counted with those of leaving.
    Heard<Event::DeleteTeamMenber> removed;
    Heard<Event::PanelState> panel;
    Heard<Event::TeamerNumChange> changes;
    receive(SC_TEAM_DELETE{.player_id = SELF, .leader_id = "2"});
    EXPECT_FALSE(store().isHasTeam());
    // The player was following, with state 1 in the report, so leaving must also tell the server
    // that this has ended.
    EXPECT_EQ(lastSent<CS_TEAM_FOLLOW_STATE>().state, 0);
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed[0].playerId, SELF);
    EXPECT_EQ(panel.at(0).type, 1);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].playerIds.size(), 3U) << "one event carries every former member";

    // Joining again after the reset gives the dissolution a team to clear.
    receive(report({member("2", 1, 1), member(SELF, 2, 2)}));
    Heard<Event::TeamDismiss> dismissed;
    receive(SC_TEAM_DISMISS{});
    EXPECT_FALSE(store().isHasTeam());
    EXPECT_EQ(dismissed.size(), 1U);
}

TEST_F(TeamStore, ALeaderChangeKeepsTheFollowIndexAndClearsApplicants) {
    receive(report({member(SELF, 1, 1), member("2", 2, 2, 1, 1), member("3", 2, 3)}));
    // An applicant has to be waiting first, otherwise the red dot going out below would prove
    // nothing.
    receive(SC_TEAM_APPLY{.list = {member("9", 2, 9)}});
    EXPECT_TRUE(TeamController::get().checkTeamApplyRedDoc());
    Heard<Event::UpdateApplyRedShow> redDot;
    receive(SC_TEAM_CHANGE_LEADER{.leader_id = "3"});
    EXPECT_EQ(store().getLeader()->id, "3");
    EXPECT_EQ(memberIds().front(), "3");
    // A leader is held as following, and handing over the lead does not reset that.
    EXPECT_TRUE(store().getSelfTeamMember(SELF)->isFollowState()) << "the former leader keeps the 1 he had";
    EXPECT_EQ(store().team.followIndex, 1) << "not recomputed until the next full sort";
    ASSERT_FALSE(redDot.empty());
    EXPECT_FALSE(redDot.back().visible);

    // The applicant list was emptied by the leader change, and removing an id it does not hold
    // gives a warning.
    receive(SC_TEAM_APPLY{.del_list = {"nobody"}});
    EXPECT_EQ(takeWarnings().size(), 1U);
}

TEST_F(TeamStore, RequestsFillTheLevelBoundsFromThePlayersLevel) {
    auto& team = TeamController::get();
    team.reqCreateTeam(1);
    EXPECT_EQ(lastSent<CS_CREATE_TEAM>().min_lv, 30);
    EXPECT_EQ(lastSent<CS_CREATE_TEAM>().max_lv, 200);
    team.reqTeamTevieMission(2);
    EXPECT_EQ(lastSent<CS_TEAM_REVISE_MISSION>().min_lv, 30);
    // The larger bound is passed first, and the message still carries 60 as the minimum and 150 as
    // the maximum.
    team.reqTeamTevieMission(1, 150, 60);
    EXPECT_EQ(lastSent<CS_TEAM_REVISE_MISSION>().min_lv, 60);
    EXPECT_EQ(lastSent<CS_TEAM_REVISE_MISSION>().max_lv, 150);

    team.reqChangeTeamState(0);
    // Repeating the request straight away sends nothing, so one message is expected for two calls.
    team.reqChangeTeamState(0);
    EXPECT_EQ(sent<CS_UP_TASK_STATE>().size(), 1U);

    // Three members fill a team, so the invitation is stopped before sending and the player is
    // told why.
    receive(report({member(SELF, 1, 1), member("2", 2, 2), member("3", 2, 3)}));
    team.reqTeamInvite("4");
    EXPECT_TRUE(sent<CS_TEAM_INVITE>().empty());
    EXPECT_TRUE(showsText("队伍人数已满"));
}

TEST_F(TeamStore, TheLevelBoundStopsAtOneHundredAndTwenty) {
    // Levels are cut down to a multiple of ten: 57 gives 50, and 9 gives 0 rather than a bound of
    // its own.
    const std::pair<int, int> cases[] = {{9, 0}, {57, 50}, {125, 120}};
    for (const auto& [level, lowest] : cases) EXPECT_EQ(TeamDefine::defaultMinLevel(level), lowest) << level;
}

TEST_F(TeamStore, AnInvitationUnansweredForTenSecondsIsRefused) {
    receive(SC_TEAM_INVITE{.inviter_id = "5", .inviter_name = "<i>客</i>", .inviter_level = 40, .mission = 2});
    EXPECT_TRUE(game().ui().isOpened("TipDialogView"));
    EXPECT_TRUE(showsText("【&lt;i&gt;客&lt;/i&gt;】【40级】"));
    EXPECT_TRUE(showsText("10秒后自动拒绝"));
    // The countdown text has a refusing and a confirming form; this dialog must announce the
    // refusal, since that is what running out does.
    EXPECT_FALSE(showsText("秒后自动确认"));
    // One second more than the announced ten, so the countdown has surely ended without a click.
    advance(11s);
    EXPECT_EQ(lastSent<CS_TEAM_REFUSE_INVITE>().inviter_id, "5");
    EXPECT_TRUE(sent<CS_TEAM_AGREE_INVITE>().empty());
}
