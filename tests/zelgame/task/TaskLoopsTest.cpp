/*
 * Plays the server in short scripts and checks what the client then does by itself with tasks that
 * come in rings. A test feeds messages in with receive, which change the task model and the open
 * windows, lets game time pass with advance, and then reads the result from the messages sent, the
 * events heard and the widgets on screen. Most waits come in pairs, one ending just before a
 * countdown is over and one just after, so a changed delay in a window shows up here. The later
 * tests leave the rings for the lucky draw and the boss start window, which also run on a timer.
 */
#include "params/task.h"
#include "protocol/TaskProtocol.h"
#include "support/Heard.h"
#include "support/InWorld.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/task/view/TaskSubmitBountyView.h"
#include "zelgame/task/view/TeamTaskSpecViews.h"
#include "zelgame/tip/view/TipContinueView.h"

namespace {

// The records built here differ only in their ring number, so a test that needs another state,
// such as a ring not yet done, changes its own copy.
class TaskLoops : public InWorld {
protected:
    static constexpr int DAILY = 40001;
    static constexpr int BOUNTY = 50001;
    static constexpr int BOUNTY_RINGS = 10;

    // The target has a point on the field map, so going to it sets the hero walking, which the
    // first test relies on.
    static TaskRecord daily(int cycle) {
        return {
            .task_id = DAILY,
            .cycle = cycle,
            .total_cycle = 20,
            .level = 1,
            .content = {
                {.event = TaskTarget::Collect, .id = 3004, .map_id = FIELD, .xpos = 2000, .ypos = 2600, .value = 3}}};
    }
    // The ring comes finished, a talk with the very NPC that takes it, so a window opened on it
    // can claim at once.
    static TaskRecord bounty(int cycle) {
        return {.task_id = BOUNTY,
                .is_finish = 1,
                .cycle = cycle,
                .total_cycle = BOUNTY_RINGS,
                .content = {{.event = TaskTarget::NpcDialog,
                             .id = 1006,
                             .map_id = VILLAGE,
                             .index = 1,
                             .submit_npc = 1006,
                             .award_id = 150002}}};
    }
    /// The server hands a ring in and gives the next one.
    void nextRing(const TaskRecord& record) {
        // The acceptance carries nothing but the id, so the list goes first to bring the new
        // ring's number and target.
        receive(SC_TASK_INFO{.accept_tasks = {record}});
        receive(SC_TASK_ACCEPT{.task_id = record.task_id});
    }
};

TEST_F(TaskLoops, TheDailyLoopAsksOnceAtItsRingAndThenGoesOnByItself) {
    // Read from the table, so the test follows a change of the asking ring.
    const int askingRing = ConfigManager::getSystemParam(param::AskToContinueRing);
    receive(SC_TASK_INFO{.accept_tasks = {daily(askingRing - 1)}});
    // Going to the target makes the daily task the one in hand; the loop is carried on for that
    // task alone, as the next test shows.
    TaskController::gotoTaskTarget(DAILY);
    ASSERT_TRUE(hero().isMoveState());
    nextRing(daily(askingRing - 1));
    EXPECT_FALSE(isOpen<TipContinueView>());

    // Set up only now, so that what the ring before selected is not counted.
    const Heard<Event::SelectTask> selected;
    nextRing(daily(askingRing));
    EXPECT_TRUE(isOpen<TipContinueView>());
    inspect<TipContinueView>();
    // Nine seconds leave the question open and eleven find it answered, so the count ends between
    // the two. Its end stands for a yes: the daily task is selected without a tap.
    advance(9s);
    EXPECT_TRUE(selected.empty());
    advance(2s);
    EXPECT_FALSE(isOpen<TipContinueView>());
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected.front().taskId, DAILY);
}

TEST_F(TaskLoops, AnotherKindOfTaskDoesNotCarryTheLoopOn) {
    receive(SC_TASK_INFO{.accept_tasks = {daily(1)}});
    // The main task is now the one in hand, so a new daily ring must not pull the player away from
    // it.
    TaskController::get().setCurrTask(20003);
    const Heard<Event::SelectTask> selected;
    nextRing(daily(2));
    EXPECT_TRUE(selected.empty());
}

TEST_F(TaskLoops, FromLevelSeventyTheBountyWindowClaimsByItselfAndStaysForTheNextRing) {
    // Exactly the first level at which the window claims by itself; the test after this one takes
    // 69.
    MainPlayData::get().level = 70;
    receive(SC_TASK_INFO{.accept_tasks = {bounty(3)}});
    open<TaskSubmitBountyView>(BOUNTY, true);
    inspect<TaskSubmitBountyView>("claims");
    EXPECT_TRUE(showsText("5秒后自动继续"));
    // Half a second of the five is left and the text still says 1, so the count is rounded up and
    // the claim goes out only when it is really over.
    advance(4500ms);
    EXPECT_TRUE(showsText("1秒后自动继续"));
    EXPECT_TRUE(sent<CS_TASK_SUBMIT>().empty());
    advance(1s);
    ASSERT_EQ(sent<CS_TASK_SUBMIT>().size(), 1U);
    EXPECT_EQ(lastSent<CS_TASK_SUBMIT>().task_id, BOUNTY);
    // The claim leaves the window open because ring 3 of 10 has others after it; on the last ring
    // it closes.
    ASSERT_TRUE(isOpen<TaskSubmitBountyView>());

    // The next ring shows in its go state, and the claim is not sent again.
    TaskRecord next = bounty(4);
    // The builder gives finished rings, and a finished one would show the claim again in place of
    // the go button.
    next.is_finish = 0;
    receive(SC_TASK_INFO{.accept_tasks = {next}});
    EXPECT_TRUE(isVisible("btnGo"));
    EXPECT_TRUE(showsText("4/10"));

    // With no window of what the ring paid, as when a full bag has it mailed, the window sets out on that ring by
    // itself once such a window would have closed.
    const Heard<Event::SelectTask> selected;
    // Counted from the new list: nothing happens at 2.5 seconds, and by 3.5 the window has closed
    // and selected the bounty.
    advance(2500ms);
    EXPECT_TRUE(selected.empty());
    advance(1s);
    EXPECT_FALSE(isOpen<TaskSubmitBountyView>());
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected.front().taskId, BOUNTY);
    // Counts over the whole test: the one claim is that of ring 3.
    EXPECT_EQ(sent<CS_TASK_SUBMIT>().size(), 1U);
}

TEST_F(TaskLoops, BelowLevelSeventyABountyWaitsForTheClaimAndTheLastRingCloses) {
    MainPlayData::get().level = 69;
    receive(SC_TASK_INFO{.accept_tasks = {bounty(BOUNTY_RINGS)}});
    open<TaskSubmitBountyView>(BOUNTY, true);
    EXPECT_TRUE(showsText("10/10"));
    // Twice the five seconds after which the window would claim at level 70.
    advance(10s);
    EXPECT_TRUE(sent<CS_TASK_SUBMIT>().empty());
    click("btn_lingqu");
    EXPECT_EQ(sent<CS_TASK_SUBMIT>().size(), 1U);
    // No ring follows the tenth, so the window closes on the tap itself, before an answer has
    // come.
    EXPECT_FALSE(isOpen<TaskSubmitBountyView>());
}

// The window stays on the ring until the next list comes, and the ring after it, a talk, is done already: a second
// claim meanwhile would hand that one in unseen.
TEST_F(TaskLoops, AClaimTappedAgainBeforeItsAnswerHandsInNothingMore) {
    MainPlayData::get().level = 69;
    receive(SC_TASK_INFO{.accept_tasks = {bounty(3)}});
    open<TaskSubmitBountyView>(BOUNTY, true);
    click("btn_lingqu");
    click("btn_lingqu");
    EXPECT_EQ(sent<CS_TASK_SUBMIT>().size(), 1U);
    // A result other than 0 is a refusal. It names the task, so the window can take the tap after
    // it as a new claim, which makes two in all.
    receive(SC_TASK_SUBMIT{.result = 1, .task_id = BOUNTY});
    click("btn_lingqu");
    EXPECT_EQ(sent<CS_TASK_SUBMIT>().size(), 2U) << "a refusal frees the claim";
}

TEST_F(TaskLoops, WithoutATeamTheTeamLoopSendsThePlayerToTheTeamHall) {
    // No list holds a team task here. The model builds one from this message, and the list that
    // follows, though empty, must not remove it.
    receive(SC_TEAM_TASK_INFO{.daily_times = 4, .award_state = 0, .title_id = 0, .cycle_times = 4});
    receive(SC_TASK_INFO{});
    const auto team = TaskController::getModel().getAcceptTask(TaskDefine::TeamTaskID);
    ASSERT_TRUE(team);
    // The ring number comes from the message, the number of rings from the table and the level
    // from the player; the target is the team itself, as there is nothing to hunt yet.
    EXPECT_EQ(std::tuple(team->cycle, team->total_cycle, team->level, team->content.at(0).event),
              std::tuple(4, ConfigManager::getSystemParam(param::TeamTaskRings), MainPlayData::get().getLevel(),
                         int{TaskTarget::Team}));
    // Exactly one, so the built task does not stand beside a second of its kind.
    EXPECT_EQ(TaskController::getModel().getTaskIDByType(TaskKind::Team).size(), 1U);

    const Heard<Event::StartTeamTask> started;
    click("taskPanel_5/title");
    EXPECT_EQ(started.size(), 1U);
    const auto trace = game().ui().findView<HudTaskView>();
    ASSERT_TRUE(trace);
    EXPECT_TRUE(trace->getRootWidget()->getChildByPath("panel/teamPage")->isVisible())
        << "the trace turns to the team that the loop asks for";
    EXPECT_FALSE(isVisible("taskPanel_5/btnFly"));
    EXPECT_FALSE(isVisible("taskPanel_5/awardImg"));

    // A ring of the server's goes to the hall as well, rather than to the stones that only a leader may touch.
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();
    // The tap before turned the trace to its team page, so the task page has to come back before
    // the row can be tapped again.
    click("scTask");
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = TaskDefine::TeamTaskID,
                                           .cycle = 1,
                                           .total_cycle = 20,
                                           .level = 15,
                                           .content = {{.event = TaskTarget::KillTeamMonster,
                                                        .id = 2090,
                                                        .map_id = FIELD,
                                                        .xpos = 600,
                                                        .ypos = 600,
                                                        .value = 1}}}}});
    click("taskPanel_5/title");
    // The first tap is still in the count, so two means that this one raised the event once more.
    EXPECT_EQ(started.size(), 2U);
    advance(1s);
    // The target has a point at 600, 600 on the field map, yet without a team the hero must not
    // set off for it.
    EXPECT_FALSE(hero().isMoveState());
}

TEST_F(TaskLoops, TheLuckyDrawSettlesOnTheServersNumberAndEndsTheEvent) {
    receive(SC_TASK_SPECIAL_EVENT{{{.event_id = 1, .cycle = 7}}});
    ASSERT_TRUE(isOpen<TeamTaskSpecResultView>());
    // Before the draw the window offers no close button; it comes with the settled number.
    EXPECT_FALSE(isVisible("btnClose"));
    click("btnSubmit");
    // The request repeats the ring and the event id that the server sent, 7 and 1.
    EXPECT_EQ(std::pair(lastSent<CS_SPECIAL_EVENT>().cycle, lastSent<CS_SPECIAL_EVENT>().event_id), std::pair(7, 1));
    advance(3s);
    receive(SC_SPECIAL_EVENT{.event_id = 1, .number = 305});
    advance(900ms);
    // The answer does not end the event at once: the number is still running 0.9 seconds later.
    EXPECT_TRUE(sent<CS_EVENT_END>().empty());
    // Waits for the message itself rather than a fixed time, so the check does not depend on how
    // long the number takes to settle.
    advanceUntil([this] { return !sent<CS_EVENT_END>().empty(); });
    EXPECT_EQ(textOf("lblTips"), "305");
    EXPECT_TRUE(isVisible("btnClose"));
    // The window then closes by itself within 2.1 seconds, and its closing must not send the end a
    // second time.
    advance(2100ms);
    EXPECT_FALSE(isOpen<TeamTaskSpecResultView>());
    EXPECT_EQ(sent<CS_EVENT_END>().size(), 1U);
}

TEST_F(TaskLoops, ALuckyDrawLeftAloneClosesAfterFiveMinutesAndSendsNothing) {
    // Event 1 opens no window while it comes second, behind event 2; alone in the next list it
    // does.
    receive(SC_TASK_SPECIAL_EVENT{{{.event_id = 2, .cycle = 3}, {.event_id = 1, .cycle = 4}}});
    EXPECT_FALSE(isOpen<TeamTaskSpecResultView>());
    receive(SC_TASK_SPECIAL_EVENT{{{.event_id = 1, .cycle = 4}}});
    ASSERT_TRUE(isOpen<TeamTaskSpecResultView>());
    // 299 seconds and two more stand on either side of the five minutes.
    advance(299s);
    EXPECT_TRUE(isOpen<TeamTaskSpecResultView>());
    advance(2s);
    EXPECT_FALSE(isOpen<TeamTaskSpecResultView>());
    EXPECT_TRUE(sent<CS_SPECIAL_EVENT>().empty() && sent<CS_EVENT_END>().empty());
}

TEST_F(TaskLoops, TheBossStartWindowCallsBackOnceHoweverItCloses) {
    const Owner owner;
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // The callback counts through a reference, so the counter has to outlive both windows.
    open<TaskBountyBossStartView>(150002, Callback<>{owner, count});
    advance(1s);
    close<TaskBountyBossStartView>();
    // By now the count of the closed window would have run out, so a timer left behind would have
    // called a second time.
    advance(5s);
    EXPECT_EQ(calls, 1);

    open<TaskBountyBossStartView>(150002, Callback<>{owner, count});
    EXPECT_EQ(textOf("blab1"), "3");
    // The 3 has reached 0 after 3.5 seconds and the window is still there; a second later it has
    // gone and has made its own single call, the second in all.
    advance(3500ms);
    EXPECT_EQ(textOf("blab1"), "0");
    advance(1s);
    EXPECT_FALSE(isOpen<TaskBountyBossStartView>());
    EXPECT_EQ(calls, 2);
}

}  // namespace
