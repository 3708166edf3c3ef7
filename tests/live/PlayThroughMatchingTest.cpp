// Team matching from the HUD: the team tab leads to the hall, whose ring tab matches the player into a team of the
// ring; a matching is called off from the hall, and the team found is left again from the HUD's team page. The team's
// loop is taken from the activity hall's row, which, without a team, leads to the same hall, and the matched team
// fights its first ring.
#include <chrono>

#include "live/support/PlayThrough.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/TeamFramUI.h"

namespace {

/// The hall's tab of the ring's teams, from 1, and the ring's level.
constexpr int RING_TAB = 2;
constexpr auto RING_LEVEL = "level 60";
/// Longer than the server waits before it matches a player.
constexpr auto LONGER_THAN_A_MATCH = 3s;

TeamModel& team() {
    return TeamController::getModel();
}

TaskModel& tasks() {
    return TaskController::getModel();
}

}  // namespace

class PlayThroughMatching : public PlayThrough {
protected:
    /// From the HUD's team tab into the hall, on its tab of the ring's teams.
    void openRingHall() {
        tapHud("scTeam");
        waitFor("TeamFramUI");
        click(game().ui().findView<TeamFramUI>()->getTabItem(RING_TAB));
        advance(0.5s);
    }
};

TEST_F(PlayThroughMatching, TheRingTabMatchesThePlayerIntoARingTeamAfterAMatchingCalledOff) {
    gm(RING_LEVEL);
    // Bots join a team of the ring only of the ring's levels.
    raiseBots(TeamDefine::TeamMissionMinLV);
    playWhatComes();

    openRingHall();
    click("automatchBtn");
    awaitThat("the matching", [] { return team().getMatchState(); });
    click("canelBtn");
    advance(LONGER_THAN_A_MATCH);
    EXPECT_FALSE(team().isHasTeam()) << "the matching was called off before it found a team";
    EXPECT_TRUE(isVisible("automatchBtn"));

    click("automatchBtn");
    awaitThat("the team found", [] { return team().isHasTeam(); });
    EXPECT_EQ(team().getTeamTarget(), TeamDefine::ManyRing);
    waitFor("TeamUI");
    EXPECT_FALSE(game().ui().isOpened("TeamFramUI")) << "the hall gives way to the team";
    // A team of the ring that the server opened for the player is filled by the bots about.
    awaitThat("a full team", [] { return team().getTeamMemberNum() == TeamDefine::MAX_MEMBER; });
    backToHud();

    click("quitTeam");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the team left", [] { return !team().isHasTeam(); });
}

TEST_F(PlayThroughMatching, TheTeamLoopIsTakenFromTheHallsRowAndItsFirstRingFoughtByTheTeamItsHallMatched) {
    constexpr int TEAM_LOOP = TaskDefine::TeamTaskID;
    gm(RING_LEVEL);
    raiseBots(TeamDefine::TeamMissionMinLV);
    playWhatComes();

    // The hall's row walks the player to the loop's giver, whose dialog gives it.
    goFromHall(PlayHallDefine::ActivityIdList::LingShouZhiLuan);
    waitFor("TaskAcceptView");
    click("btn_ok");
    awaitThat("the loop taken", [] { return tasks().getAcceptTask(TEAM_LOOP) && !tasks().isNeedAccept(TEAM_LOOP); });
    // Its ring wants a team: the row, tapped again, leads to the team hall, where the ring's tab matches one.
    backToHud();
    goFromHall(PlayHallDefine::ActivityIdList::LingShouZhiLuan);
    waitFor("TeamFramUI");
    click(game().ui().findView<TeamFramUI>()->getTabItem(RING_TAB));
    advance(0.5s);
    click("automatchBtn");
    awaitThat("a full team", [] { return team().isHasTeam() && team().getTeamMemberNum() == TeamDefine::MAX_MEMBER; });
    // Only a leader calls up the ring's boss: a bot that led the team gives the lead to the one who holds the loop.
    awaitThat("the lead", [] { return team().isSelfLeader(); });
    backToHud();

    // The hall's row again leads the team to the loop's stones, whose boss it fights down; the ring is paid.
    goFromHall(PlayHallDefine::ActivityIdList::LingShouZhiLuan);
    awaitFight("the first ring", [] { return tasks().getTeamTaskInfo().daily_times == 1; });
}
