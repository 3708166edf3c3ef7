/*
 * Feeds server messages to the task code and checks where the hero ends up and what is sent back.
 * A test usually receives a task with a target first, then starts the journey through
 * TaskController and lets game time run. The outcome is read from the hero's state, the
 * auto-battle flag, the notices shown and the messages sent. The order matters, since the journey
 * takes its target from the task data received before it.
 */
#include "core/utils/Lang.h"
#include "platform/base/Random.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/Heard.h"
#include "support/InMeadow.h"
#include "texts/minimap.h"
#include "texts/task.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/minimap/view/UseGoldBuyFlyShoesView.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/topics/TaskAutoDo.h"

namespace {

using engine::Vec2;

class AutoDo : public InMeadow {
protected:
    static constexpr int KILL_TASK = 20006;
    static constexpr int MUSHROOM = 2002;
    // Also the third hunting spot below, and the 3400, 2000 that the flight test expects in its
    // message.
    static constexpr Vec2 FAR_POINT{3400, 2000};
    /// A corner of the field that nobody can walk to.
    static constexpr Vec2 WALLED_IN{20, 20};

    // Gives the player KILL_TASK with a single target of the chosen kind at the point. No count is
    // set, so progress starts at 0 of 3.
    void hold(int event, Vec2 point, int finish = 0) {
        const TaskContentEntry target{.event = event,
                                      .id = MUSHROOM,
                                      .map_id = FIELD,
                                      .xpos = static_cast<int>(point.x),
                                      .ypos = static_cast<int>(point.y),
                                      .value = 3};
        receive(SC_TASK_INFO{.accept_tasks = {{.task_id = KILL_TASK, .is_finish = finish, .content = {target}}}});
    }
    void giveFlyShoes() {
        receive(SC_BAG_DATA{
            BagDefine::BagType::BAG, 100, {{.id = 7, .tid = TaskDefine::FlyShoseTid, .count = 1, .pos = 1}}});
    }
    // Static, so that the captureless lambdas given to advanceUntil can call it.
    static bool isHunting() { return OnHookController::get().getIsAutoBattle(); }
};

TEST_F(AutoDo, AnUnreachableTargetEndsItWithoutARetryOrAHandIn) {
    for (const int event : {TaskTarget::KillMonster, TaskTarget::Collect}) {
        SCOPED_TRACE(event);
        hold(event, WALLED_IN);
        // Made anew in each round and before the journey starts, so the count begins at zero and
        // includes the selection that the journey itself makes.
        const Heard<Event::SelectTask> selected;
        TaskController::gotoTaskTarget(KILL_TASK);
        // Progress on a gathering task takes it up once more, and no more.
        receive(
            SC_TASK_UPDATE{KILL_TASK, 0, {{.event = event, .id = MUSHROOM, .map_id = FIELD, .xpos = 20, .ypos = 20}}});
        // Long enough for a delayed retry to show up in the checks that follow.
        advance(10s);
        EXPECT_TRUE(hero().isIdleState());
        EXPECT_FALSE(isHunting());
        // Collect counts two: one from gotoTaskTarget and one from the progress update. A kill
        // task counts only the first.
        EXPECT_EQ(selected.size(), event == TaskTarget::Collect ? 2U : 1U);
    }
    // Checked after the loop, so it covers both kinds of target.
    EXPECT_TRUE(sent<CS_TASK_ACCEPT>().empty());
    EXPECT_TRUE(sent<CS_TASK_SUBMIT>().empty());
    takeWarnings();
}

TEST_F(AutoDo, FromADungeonATaskAskedForSaysThatNoWayLeadsThereWhileTheGamesOwnGoingOnSaysNothing) {
    constexpr int BOUNTY = 50001;
    const TaskContentEntry talk{.event = TaskTarget::NpcDialog, .id = 1006, .map_id = VILLAGE};
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = BOUNTY, .content = {talk}}}});
    turnFieldInto(MapConsts::MAP_TYPE_DUPLICATE);
    // Two ways in which the game goes on by itself: a direct continuation and a progress update.
    // Neither may show the notice, which is why the check stands before the player's own request.
    TaskController::continueDoTask();
    receive(SC_TASK_UPDATE{BOUNTY, 0, {talk}});
    EXPECT_FALSE(isTold(lang(text::NoWayToMap)));
    // What the task's windows and the trace ask for.
    TaskController::gotoTaskTarget(BOUNTY);
    EXPECT_TRUE(isTold(lang(text::NoWayToMap)));
    EXPECT_TRUE(hero().isIdleState());
}

TEST_F(AutoDo, AReachableKillTargetIsWalkedToAndHunted) {
    hold(TaskTarget::KillMonster, FAR_POINT);
    TaskController::gotoTaskTarget(KILL_TASK);
    EXPECT_TRUE(hero().isMoveState());
    advanceUntil([] { return isHunting(); });
    EXPECT_LT(hero().getPosition().distance(FAR_POINT), 40);
}

TEST_F(AutoDo, TheHuntingSpotIsTheDrawFromOneToAHundredModuloTheSpots) {
    // The spots of the first band of levels, in the order of the table.
    const Vec2 spots[] = {{1200, 2300}, {1900, 1450}, {3400, 2000}};
    MainPlayData::get().level = 10;
    for (int round = 0; round < 6; ++round) {
        // A copy of the game's generator tells the next draw without using it up, so it must be
        // taken before gotoHook draws. A draw of 100 gives 100 % 3 = 1, the second spot; a draw of
        // 3 gives 0, the first.
        Random draws = game().random();
        const Vec2 expected = spots[draws.between(1, 100) % std::size(spots)];
        TaskAutoDo::gotoHook();
        advanceUntil([] { return isHunting(); });
        EXPECT_LT(hero().getPosition().distance(expected), 60) << round;
        // Without this the next round would find the hunt already on, and advanceUntil would end
        // before the hero had walked to the new spot.
        OnHookController::get().stopOnHook();
    }
}

TEST_F(AutoDo, FlyShoesFlyFarAndThenHunt) {
    giveFlyShoes();
    hold(TaskTarget::KillMonster, FAR_POINT);
    TaskController::gotoTaskTarget(KILL_TASK, true);
    ASSERT_EQ(sent<CS_MAP_FLYMAP>().size(), 1U);
    const CS_MAP_FLYMAP flight = lastSent<CS_MAP_FLYMAP>();
    // With shoes in the bag the request asks for no gold, and it is marked as coming from a task.
    EXPECT_EQ(std::tuple(flight.map_id, flight.x, flight.y, flight.use_gold, flight.from_task),
              std::tuple(FIELD, 3400, 2000, 0, 1));
    // The hero stands still until the server's answer arrives; he does not set out on foot
    // meanwhile.
    EXPECT_TRUE(hero().isIdleState());

    receive(SC_MAP_FLYMAP{.result = 1, .x = 3400, .y = 2000});
    advanceUntil([] { return isHunting(); });
    EXPECT_LT(hero().getPosition().distance(FAR_POINT), 40);
}

TEST_F(AutoDo, FlyShoesAreNotSpentOnANearTarget) {
    giveFlyShoes();
    hold(TaskTarget::KillMonster, MEADOW + Vec2(200, 0));
    TaskController::gotoTaskTarget(KILL_TASK, true);
    EXPECT_TRUE(isTold("目标点在附近,开始自动寻路"));
    EXPECT_TRUE(sent<CS_MAP_FLYMAP>().empty());
    // The way is short, so the hunt may already have begun; either state shows that he went on
    // foot.
    EXPECT_TRUE(hero().isMoveState() || isHunting());
}

TEST_F(AutoDo, WithoutFlyShoesTheFlightCostsGoldOrIsRefused) {
    hold(TaskTarget::KillMonster, FAR_POINT);
    // One of each currency is refused. Raising bindGold alone to 2 below is enough to be offered
    // the flight.
    MainPlayData::get().gold = MainPlayData::get().bindGold = 1;
    TaskController::gotoTaskTarget(KILL_TASK, true);
    EXPECT_TRUE(isTold(lang(text::TaskFlightUnaffordable)));
    EXPECT_TRUE(hero().isIdleState());

    MainPlayData::get().bindGold = 2;
    TaskController::gotoTaskTarget(KILL_TASK, true);
    // The flight is sent only after the player confirms in this window, this time with use_gold
    // set to 1.
    ASSERT_TRUE(isOpen<UseGoldBuyFlyShoesView>());
    click("btn_sure");
    ASSERT_EQ(sent<CS_MAP_FLYMAP>().size(), 1U);
    EXPECT_EQ(lastSent<CS_MAP_FLYMAP>().use_gold, 1);
}

}  // namespace

// The last kill of a main task that hands itself in comes while a guide holds the player, as one of the guides that a
// rise of many levels opens does: the hand-in waits for the guide, and goes once it lets the player go.
TEST_F(AutoDo, AMainTaskFinishedWhileAGuideHoldsThePlayerIsHandedInOnceTheGuideLetsHimGo) {
    constexpr int BANDITS_TASK = 20008;
    const TaskContentEntry kills{.event = TaskTarget::KillMonster, .id = MUSHROOM, .map_id = FIELD, .value = 5};
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = BANDITS_TASK, .content = {kills}}}});
    GuideController::get().setGuideState(true);
    TaskContentEntry done = kills;
    // The copy keeps the target and its value of 5, so a count of 5 completes it.
    done.count = 5;
    receive(SC_TASK_UPDATE{BANDITS_TASK, 1, {done}});
    advance(1s);
    EXPECT_TRUE(sent<CS_TASK_SUBMIT>().empty()) << "handed in under the guide";
    // No further server message follows, so the release of the guide alone must set off the
    // waiting hand-in.
    GuideController::get().setGuideState(false);
    advance(1s);
    ASSERT_FALSE(sent<CS_TASK_SUBMIT>().empty()) << "it stands at 5/5";
    EXPECT_EQ(lastSent<CS_TASK_SUBMIT>().task_id, BANDITS_TASK);
}
