/*
 * Drives team following, gather calls and the question before a map change through incoming
 * messages and direct TeamController calls. A test first puts a team in place with a report, then
 * acts, and judges the result by the outgoing messages, shown texts, open dialogs and player
 * movement. Reports build on the team already held, so the order of steps within a test matters.
 */
#include "TeamTesting.h"
#include "support/InGame.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

using namespace teamTesting;
using namespace std::chrono_literals;

class FollowingTheLeader : public InGame {
protected:
    /// The player is the second member of the leader "2", who stands out of view on another map.
    void joinAsMember(int target = 1, int state = 0) {
        receive(
            report({at(member("2", 1, 1), 102, 500, 500), member(SELF, 2, 2, 1, state), member("3", 2, 3)}, target));
        // Drops whatever the report itself caused to be sent, so that later counts cover only the
        // test's own action.
        clearSent();
    }
    // Gather calls and position requests share one message type, so the kind has to be compared; 2
    // asks where the leader is.
    static int positionRequests(const std::vector<CS_TEAM_CONCENTRATE>& sent) {
        return static_cast<int>(std::ranges::count(sent, 2, &CS_TEAM_CONCENTRATE::kind));
    }
};

TEST_F(FollowingTheLeader, WithTheLeaderOutOfViewTheCheckAsksWhereHeIsEveryTenthOfASecond) {
    joinAsMember();
    receive(SC_TEAM_FOLLOW_STATE{.player_id = SELF, .state = 1});
    EXPECT_TRUE(TeamController::get().getSceneFollowState());
    EXPECT_EQ(positionRequests(sent<CS_TEAM_CONCENTRATE>()), 1) << "one check runs at once";
    advance(1s);
    // One check at once plus ten in the following second make 11, and the tolerance of 1 allows
    // for a check landing on the edge of that second.
    EXPECT_NEAR(positionRequests(sent<CS_TEAM_CONCENTRATE>()), 11, 1);

    receive(SC_TEAM_FOLLOW_STATE{.player_id = SELF, .state = 0});
    // Without this the requests counted above would still be there, and a zero could not show that
    // the check has stopped.
    clearSent();
    advance(1s);
    EXPECT_EQ(positionRequests(sent<CS_TEAM_CONCENTRATE>()), 0);
    EXPECT_FALSE(TeamController::get().getSceneFollowState());
}

TEST_F(FollowingTheLeader, ThePositionReplyMovesOnlyAPlayerWhoStillFollows) {
    joinAsMember();
    // The player stands at x 1400, so this reply points 500 away, while the one at 1450 further
    // down is only 50 away.
    const SC_TEAM_CONCENTRATE reply{.kind = 2, .caller_id = "2", .map_id = OWN_MAP, .x = 1900, .y = 900};
    receive(reply);
    step();
    EXPECT_FALSE(MainPlayerStateUtil::getPlayerIsMove()) << "a reply after following ended walks nobody off";

    receive(SC_TEAM_FOLLOW_STATE{.player_id = SELF, .state = 1});
    receive(SC_TEAM_CONCENTRATE{.kind = 2, .caller_id = "2", .map_id = OWN_MAP, .x = 1450, .y = 900});
    step();
    EXPECT_FALSE(MainPlayerStateUtil::getPlayerIsMove()) << "50 away is near enough for the second member";
    // The reply that was ignored at the start now makes the player walk, because the follow state
    // has been set in between.
    receive(reply);
    step();
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsMove());
}

TEST_F(FollowingTheLeader, FollowingNeedsTheLeaderOnlineAndARingTeamFliesFirstWhenFar) {
    // The trailing 0 puts the leader offline, so the request ends in a text and no follow message
    // leaves.
    receive(report({at(member("2", 1, 1, 0), 102, 500, 500), member(SELF, 2, 2)}, 2));
    TeamController::get().reqTeamFollowState(1);
    EXPECT_TRUE(sent<CS_TEAM_FOLLOW_STATE>().empty());
    EXPECT_TRUE(showsText("队长不在线"));

    // The new report brings the leader back online. He is on map 102, so with target 2 a flight to
    // him is requested along with the follow state.
    joinAsMember(2);
    TeamController::get().reqTeamFollowState(1);
    EXPECT_EQ(lastSent<CS_FLY_TO_LEADER>().map_id, 102);
    EXPECT_EQ(lastSent<CS_TEAM_FOLLOW_STATE>().state, 1);
}

TEST_F(FollowingTheLeader, AGatherCallIsRefusedToATeamOfOneAndWhenAllFollow) {
    auto& team = TeamController::get();
    receive(report({member(SELF, 1, 1)}));
    team.reqTeamConcentrate(1);
    EXPECT_TRUE(showsText("队伍中还没有其他队员"));
    advance(5s);
    // The only other member already has follow state 1, which leaves nobody to call.
    receive(report({member(SELF, 1, 1), member("2", 2, 2, 1, 1)}));
    team.reqTeamConcentrate(1);
    EXPECT_TRUE(showsText("所有队员都已在跟随中"));
    EXPECT_TRUE(sent<CS_TEAM_CONCENTRATE>().empty());
    // The team is unchanged and its member still follows, yet with these arguments the call is
    // sent instead of refused.
    team.reqTeamConcentrate(1, 1, false);
    EXPECT_EQ(lastSent<CS_TEAM_CONCENTRATE>().flag, 1);
}

TEST_F(FollowingTheLeader, AnUnansweredGatherQuestionGoesAndOneFromAStrangerIsNotAsked) {
    joinAsMember();
    // Player "9" is not in the team, so no dialog may open; the same message from the leader opens
    // one.
    receive(SC_TEAM_CONCENTRATE{.kind = 1, .caller_id = "9", .map_id = 102, .x = 500, .y = 500});
    EXPECT_FALSE(game().ui().isOpened("TipDialogView"));
    receive(SC_TEAM_CONCENTRATE{.kind = 1, .caller_id = "2", .map_id = 102, .x = 500, .y = 500});
    EXPECT_TRUE(game().ui().isOpened("TipDialogView"));
    // Silence counts as consent here, whereas an unanswered team invitation ends in a refusal.
    advance(11s);
    EXPECT_EQ(lastSent<CS_FLY_TO_LEADER>().map_id, 102) << "another map is far: the player flies";
}

TEST_F(FollowingTheLeader, TheGateAsksOnlyInARingTeamAndSureLeavesBeforeItGoesOn) {
    auto& team = TeamController::get();
    int went = 0;
    Owner owner;
    team.checkChangeMapAsk({&owner, [&] { ++went; }});
    EXPECT_EQ(went, 1) << "without a team it goes on at once";
    joinAsMember(1);
    team.checkChangeMapAsk({&owner, [&] { ++went; }});
    EXPECT_EQ(went, 2);

    // Only the target differs from the join before, and that alone turns an immediate pass into a
    // question.
    joinAsMember(2);
    team.checkChangeMapAsk({&owner, [&] { ++went; }});
    EXPECT_TRUE(showsText("前往该处将离开当前的跑环队伍，是否继续？"));
    click("btn_cancel");
    // Cancelling drops the pending action for good and keeps the player in the team.
    EXPECT_EQ(went, 2);
    EXPECT_TRUE(sent<CS_TEAM_DELETE>().empty());

    // The order can only be seen from inside the callback: the leave message must already be out
    // when it runs. The count of 3 below proves that it did run.
    team.checkChangeMapAsk({&owner, [&] {
                                EXPECT_EQ(sent<CS_TEAM_DELETE>().size(), 1U) << "the team is left first";
                                ++went;
                            }});
    click("btn_sure");
    EXPECT_EQ(went, 3);
    EXPECT_EQ(lastSent<CS_TEAM_DELETE>().player_id, SELF);
    EXPECT_EQ(lastSent<CS_TEAM_DELETE>().flag, 1);
}

TEST_F(FollowingTheLeader, TheLeadersCallTestJudgesTheFirstMemberOnly) {
    auto& team = TeamController::get();
    receive(report({member(SELF, 1, 1)}));
    EXPECT_FALSE(team.checkNeedCallMember()) << "a leader alone has nobody to call";
    // From x 1400 to 3400 is exactly 2000, so the limit itself already counts as far.
    receive(report({member(SELF, 1, 1), at(member("2", 2, 2), OWN_MAP, 3400, 900), at(member("3", 2, 3), 102, 1, 1)}));
    EXPECT_TRUE(team.checkNeedCallMember()) << "2000 away counts as far";
    // At 3399 the first member is 1999 away, just inside the limit. Member "3" is left out of this
    // report but stays in the team, still on map 102.
    receive(report({member(SELF, 1, 1), at(member("2", 2, 2), OWN_MAP, 3399, 900)}));
    EXPECT_FALSE(team.checkNeedCallMember()) << "the third member on another map is not looked at";
}
