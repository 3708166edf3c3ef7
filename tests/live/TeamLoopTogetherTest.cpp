// Two players, each in a whole client, run the team's loop: the leader takes it from its giver and calls up each ring's
// boss, the member follows him, and each boss's fall does the ring for both.
#include <chrono>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "live/support/TwoClients.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

using namespace std::chrono_literals;

namespace {

constexpr int LOOP_TASK = TaskDefine::TeamTaskID;
constexpr auto MOST_FIGHT_TIME = 300s;

TaskModel& taskModel() {
    return TaskController::getModel();
}

int ringsDoneToday() {
    return taskModel().getTeamTaskInfo().daily_times;
}

}  // namespace

class TeamLoopTogether : public TwoClients {
protected:
    void growUp() {
        gm("level 30");
        playWhatComes();
        awaitThat("the loop offered", [] { return taskModel().isNeedAccept(LOOP_TASK); });
    }
    /// Plays on, touching nothing, until so many rings are done today or the time of a long fight has gone.
    void awaitRings(int rings) {
        for (auto waited = 0s; waited < MOST_FIGHT_TIME && ringsDoneToday() < rings; waited += 1s) advance(1s);
    }
};

// The member never speaks to the loop's giver, who takes the loop from a leader alone, and is paid for each ring all
// the same; the leader goes on from a boss's fall to the stones that call up the next, without a tap on the task.
TEST_F(TeamLoopTogether, AMemberWhoFollowsHisLeaderThroughTheLoopIsPaidForEachRingThatTheLeaderCallsUpByHimself) {
    play(
        [this] {
            growUp();
            tell("ready", MainPlayData::get().getPlayerId());
            hear("invited");
            awaitThat("the invitation", [] { return game().ui().isOpened("TipDialogView"); });
            joinTheTeamAndFollow();
            tell("following");
            awaitRings(2);
            EXPECT_EQ(ringsDoneToday(), 2) << "the member's rings, done by his leader's bosses";
            EXPECT_TRUE(taskModel().getAcceptTask(LOOP_TASK)) << "the next ring, his too";
            tell("paid");
        },
        [this] {
            growUp();
            TeamController::get().reqCreateTeam(1);
            awaitThat("the own team", [] { return TeamController::getModel().isHasTeam(); });
            TeamController::get().reqTeamInvite(hear("ready"));
            tell("invited");
            hear("following");
            backToHud();
            TaskController::gotoTaskTarget(LOOP_TASK);
            waitFor("TaskAcceptView");
            click("btn_ok");
            awaitThat("the leader's ring", [] { return taskModel().getAcceptTask(LOOP_TASK) != nullptr; });
            awaitRings(1);
            ASSERT_EQ(ringsDoneToday(), 1) << "the leader's first ring";
            // The first ring ends in a lucky draw; then the leader goes back to the stones by himself.
            waitFor("TeamTaskSpecResultView");
            click("btnSubmit");
            awaitThat("the draw shown", [] { return !game().ui().isOpened("TeamTaskSpecResultView"); });
            awaitRings(2);
            EXPECT_EQ(ringsDoneToday(), 2) << "the second ring's boss, called up without a tap on the task";
            hear("paid");
        });
}
