// Two players, each in a whole client, run the team's loop: the leader takes it from its giver and calls up the ring's
// boss, the member follows him, and the boss's fall does the ring for both.
#include <chrono>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "live/support/TwoClients.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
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

bool ringsDoneToday() {
    return taskModel().getTeamTaskInfo().daily_times >= 1;
}

}  // namespace

class TeamLoopTogether : public TwoClients {
protected:
    void growUp() {
        gm("level 30");
        playWhatComes();
        awaitThat("the loop offered", [] { return taskModel().isNeedAccept(LOOP_TASK); });
    }
};

// The member never speaks to the loop's giver, who takes the loop from a leader alone, and is paid for the ring all the
// same.
TEST_F(TeamLoopTogether, AMemberWhoFollowsHisLeaderThroughTheLoopIsPaidForItsRing) {
    play(
        [this] {
            growUp();
            tell("ready", MainPlayData::get().getPlayerId());
            hear("invited");
            awaitThat("the invitation", [] { return game().ui().isOpened("TipDialogView"); });
            joinTheTeamAndFollow();
            tell("following");
            for (auto waited = 0s; waited < MOST_FIGHT_TIME && !ringsDoneToday(); waited += 1s) advance(1s);
            EXPECT_TRUE(ringsDoneToday()) << "the member's ring, done by his leader's boss";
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
            for (auto waited = 0s; waited < MOST_FIGHT_TIME && !ringsDoneToday(); waited += 1s) {
                if (waited % 10s == 9s && MainPlayerStateUtil::getPlayerIsIdle() && !TaskController::findTeamBoss())
                    TaskController::gotoTaskTarget(LOOP_TASK);
                advance(1s);
            }
            EXPECT_TRUE(ringsDoneToday()) << "the leader's ring";
            hear("paid");
        });
}
