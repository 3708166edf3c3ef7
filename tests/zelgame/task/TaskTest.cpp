/*
 * Checks how the client holds the task list, which task it takes up, and what its task windows do
 * when their task is missing or done. A list from the server fills the task model; the controller
 * answers with events such as SelectTask, and the windows read their task from it when they open.
 * Many tests look for what must not happen, so they first assert that the thing was there or let
 * more time pass than a window's countdown takes. Model and guide outlive a window, so tests that
 * loop over several cases put the guide back between two passes.
 */
#include "core/ui/UIUtil.h"
#include "protocol/MountProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/task.h"
#include "support/GuideArrows.h"
#include "support/Heard.h"
#include "support/InWorld.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/guide/view/NewMountView.h"
#include "zelgame/guide/view/StoryGuideView.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/view/ChainTaskViews.h"
#include "zelgame/task/view/ModuleNoticeView.h"
#include "zelgame/task/view/TaskDialogs.h"
#include "zelgame/tip/view/detail/TipHudView.h"

namespace {

// The ids stand for the kinds of task that the model tells apart. UNKNOWN has no row in the task
// table, so nothing about it can be looked up.
class Tasks : public InWorld {
protected:
    static constexpr int STORY = 20003;
    static constexpr int BRANCH = 30001;
    static constexpr int BOUNTY = 50001;
    static constexpr int UNKNOWN = 29999;

    // Everything but the id and the target keeps its default, so the task is not marked as
    // finished.
    static TaskRecord task(int taskId, const TaskContentEntry& target) {
        return {.task_id = taskId, .content = {target}};
    }
    // Looks at all that was sent since the test began, so it belongs in tests where neither
    // message may go out at all.
    bool hasAcceptedOrHandedIn() const { return !sent<CS_TASK_ACCEPT>().empty() || !sent<CS_TASK_SUBMIT>().empty(); }
};

TEST_F(Tasks, ADeletedOfferIsGoneFromEveryQuery) {
    receive(SC_TASK_INFO{.trigger_tasks = {task(BRANCH, {.event = TaskTarget::UpGrade, .value = 99})}});
    const TaskModel& model = TaskController::getModel();
    // Without this the checks after the deletion would also pass if the offer had never been
    // stored.
    ASSERT_TRUE(model.isNeedAccept(BRANCH));
    receive(SC_TASK_DELETE{BRANCH});
    EXPECT_FALSE(model.isNeedAccept(BRANCH) || model.hasOfferedTask() || model.getAcceptTask(BRANCH));
}

TEST_F(Tasks, TheFirstTaskIsTakenUpWithEachListWhileHeldButWhileOfferedOnlyWithTheLoginsFirst) {
    constexpr int FIRST = TaskDefine::BeginMainTaskId;
    const TaskRecord first = task(FIRST, {.event = TaskTarget::NpcDialog, .id = 1003, .map_id = VILLAGE});
    const TaskRecord bounty = task(BOUNTY, {.event = TaskTarget::NpcDialog, .id = 1006, .map_id = VILLAGE});
    const Heard<Event::SelectTask> selected;
    receive(SC_TASK_INFO{.trigger_tasks = {first}});
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected.back().taskId, FIRST);
    // The bounty makes this a different list, but the first task is still only offered, and such
    // an offer is taken up only with the first list.
    receive(SC_TASK_INFO{.trigger_tasks = {first}, .accept_tasks = {bounty}});
    EXPECT_EQ(selected.size(), 1U) << "a later list, while it is still only offered";
    // Now it is held, so the list selects it again, ahead of the bounty beside it.
    receive(SC_TASK_INFO{.accept_tasks = {first, bounty}});
    ASSERT_EQ(selected.size(), 2U);
    EXPECT_EQ(selected.back().taskId, FIRST);
}

TEST_F(Tasks, ATaskWithoutARowIsLeftOutAndRefusedWithAWarning) {
    const TaskContentEntry talk{.event = TaskTarget::NpcDialog, .id = 1003, .map_id = VILLAGE};
    // The same unknown id comes both as an offer and as a held task, since each goes into the
    // model on its own.
    receive(SC_TASK_INFO{.trigger_tasks = {task(UNKNOWN, talk)}, .accept_tasks = {task(UNKNOWN, talk)}});
    EXPECT_FALSE(TaskController::getModel().getAcceptTask(UNKNOWN) || TaskController::getModel().hasOfferedTask());
    const Heard<Event::SelectTask> selected;
    TaskController::gotoTaskTarget(UNKNOWN);
    EXPECT_TRUE(selected.empty());
    const auto warnings = takeWarnings();
    // The id was handed in three times, as an offer, as a held task and as a target to go to, and
    // three warnings name it.
    EXPECT_EQ(std::ranges::count_if(warnings, [](const auto& line) { return line.find("29999") != line.npos; }), 3);
}

TEST_F(Tasks, WhileTheStoryWaitsForALevelTheTraceIsPointedAtTheBranchOnce) {
    constexpr int DAILY = 40001;
    // A target of level 99 is out of reach here, so the story can only wait, while the branch has
    // wolves to hunt.
    const TaskRecord story = task(20009, {.event = TaskTarget::UpGrade, .value = 99});
    const TaskRecord branch = task(BRANCH, {.event = TaskTarget::KillMonster, .id = WOLF, .value = 3});
    const Heard<Event::showDoBranchTaskGuide> pointed;
    TaskModel& model = TaskController::getModel();
    receive(SC_TASK_INFO{.accept_tasks = {story, branch}});
    // The same list again: the model already knows that the level is too low, yet nothing is
    // pointed at.
    receive(SC_TASK_INFO{.accept_tasks = {story, branch}});
    EXPECT_TRUE(pointed.empty());
    EXPECT_TRUE(model.isLvlLow());

    // Lowering the mark by hand lets the longer list find the wait anew. This time the guide is
    // sent, and the mark is up again.
    model.setLvlLow(false);
    const SC_TASK_INFO longer{.accept_tasks = {story, branch, task(DAILY, {.event = TaskTarget::Collect})}};
    receive(longer);
    EXPECT_EQ(pointed.size(), 1U);
    EXPECT_TRUE(model.isLvlLow() && model.getBranchGuide());
    // With the mark and the branch guide both set, the list that sent the guide does not send it
    // twice.
    receive(longer);
    EXPECT_EQ(pointed.size(), 1U);

    // Once the story can go on, the trace is pointed back at it.
    const Heard<Event::showDoMainTaskGuide> pointedBack;
    // A hunt takes the story's place, so the wait is over: one event points back and both marks go
    // down.
    receive(SC_TASK_INFO{.accept_tasks = {task(20010, {.event = TaskTarget::KillMonster, .id = 2088, .value = 1})}});
    EXPECT_EQ(pointedBack.size(), 1U);
    EXPECT_FALSE(model.isLvlLow() || model.getBranchGuide());
}

TEST_F(Tasks, TasksThatAllWaitForALevelDoNotSendThePlayerInCircles) {
    const TaskContentEntry level{.event = TaskTarget::UpGrade, .value = 99};
    // The three kinds all wait for level 99, so none of them can be done in place of another.
    receive(SC_TASK_INFO{.accept_tasks = {task(STORY, level), task(BRANCH, level), task(BOUNTY, level)}});
    // Each call has to return. If a waiting task passed the player on to the next, these three
    // would hand him round without end.
    for (const int taskId : {STORY, BRANCH, BOUNTY}) TaskController::gotoTaskTarget(taskId);
    advance(1s);
    EXPECT_FALSE(hasAcceptedOrHandedIn());
}

TEST_F(Tasks, AWindowWithNothingToShowClosesAndSendsNothing) {
    for (const char* name : {"TaskAcceptView", "TaskSubmitView", "TaskReBornView", "GodPetTaskView"}) {
        // Opened by name, so that one loop serves four types. GodPetTaskView gets no task id, the
        // others one without a row.
        game().ui().open(name, {}, name == std::string_view("GodPetTaskView") ? ViewArgs{} : ViewArgs{UNKNOWN});
        step();
        EXPECT_FALSE(game().ui().isOpened(name)) << name;
    }
    // Longer than the 16 seconds within which a dialog accepts by itself in the next test, so a
    // timer left behind by a closed window would have sent something.
    advance(20s);
    EXPECT_FALSE(hasAcceptedOrHandedIn());
    takeErrors();
}

TEST_F(Tasks, ADialogOfATaskWithoutARowKeepsNothingOfItsLastTask) {
    // No list has named this task, and its dialogs open all the same: they need its row, not a
    // record from the server.
    constexpr int NOT_HELD = 20004;
    open<TaskAcceptView>(NOT_HELD);
    // Nobody taps, so it is the dialog's own count that accepts the task.
    advance(16s);
    ASSERT_EQ(sent<CS_TASK_ACCEPT>().size(), 1U);
    EXPECT_EQ(lastSent<CS_TASK_ACCEPT>().task_id, NOT_HELD);
    open<TaskSubmitView>(NOT_HELD);
    // Closing the hand-in sends it, which is why a window that kept an old id could send for the
    // wrong task.
    close<TaskSubmitView>();
    ASSERT_EQ(sent<CS_TASK_SUBMIT>().size(), 1U);

    // The same two windows again, now without a row. Had they kept 20004, their count or their
    // closing would send it once more and one of the totals below would be 2.
    game().ui().open("TaskAcceptView", {}, {UNKNOWN});
    game().ui().open("TaskSubmitView", {}, {UNKNOWN});
    step();
    EXPECT_FALSE(isOpen<TaskAcceptView>() || isOpen<TaskSubmitView>());
    advance(20s);
    EXPECT_EQ(sent<CS_TASK_ACCEPT>().size(), 1U);
    EXPECT_EQ(sent<CS_TASK_SUBMIT>().size(), 1U);
}

TEST_F(Tasks, TheRebirthWindowClosesWhenTheChainIsGone) {
    constexpr int REBIRTH = 60001;
    receive(SC_TASK_INFO{.accept_tasks = {task(REBIRTH, {.event = TaskTarget::KillMonster, .id = WOLF, .value = 2})}});
    open<TaskReBornView>(REBIRTH);
    receive(SC_TASK_INFO{});
    // The empty list has taken the task away, and the acceptance names one that no list brought.
    // The open window finds nothing to show and has to go without sending.
    receive(SC_TASK_ACCEPT{.task_id = 60002});
    step();
    EXPECT_FALSE(isOpen<TaskReBornView>());
    EXPECT_FALSE(hasAcceptedOrHandedIn());
}

TEST_F(Tasks, TheNoticeShowsOneEffectOnlyThatOfItsFunction) {
    constexpr int MOUNT = 2;
    constexpr int FITTING = 9;
    // Gathers which of the two effects hang under the stage, so one left over from an earlier
    // notice shows up beside the right one.
    const auto effects = [this] {
        std::vector<int> shown;
        for (const int effectId : {70150, 70151})
            if (UIUtil::findEffect(&widget("stage"), effectId)) shown.push_back(effectId);
        return shown;
    };
    // The mount comes twice to catch an effect added again or lost on reopening, then the fitting
    // to catch the mount's left in place: that would give 70150 and 70151 together.
    for (const auto& [funcId, effectId] :
         {std::pair(MOUNT, 70150), std::pair(MOUNT, 70150), std::pair(FITTING, 70151)}) {
        // The window is opened without arguments, so the function has to be known from the message
        // before.
        receive(SC_MODULE_NOTICE{funcId});
        open<ModuleNoticeView>();
        EXPECT_EQ(effects(), std::vector{effectId});
        close<ModuleNoticeView>();
    }
    // Function 0 has no notice, so the window does not stay open, and the function shown last must
    // not come back.
    receive(SC_MODULE_NOTICE{0});
    open<ModuleNoticeView>();
    EXPECT_FALSE(isOpen<ModuleNoticeView>());
}

}  // namespace

TEST_F(Tasks, TheHandInArrowLeavesTheCountAndTheAwardsInSight) {
    // The first task gives two awards, the second three, the most a task gives.
    for (const int taskId : {20001, 20002}) {
        // The talk is already counted, 1 of 1, so the task is ready to hand in.
        receive(SC_TASK_INFO{
            .accept_tasks = {task(
                taskId, {.event = TaskTarget::NpcDialog, .id = 1003, .map_id = VILLAGE, .count = 1, .value = 1})}});
        open<TaskSubmitView>(taskId);
        step();
        const auto arrow = GuideController::get().getCurrentArrow();
        ASSERT_TRUE(arrow) << taskId << ": a beginner's hand-in points at its button";
        // The area of the bubble's background as it stands on the screen, which can be compared
        // with the widgets of another window.
        const engine::Rect bubble = arrow->getPointer()->getChild("bg")->getDerivedRect();
        EXPECT_FALSE(bubble.intersects(widget<zel::Widget>("timer").getDerivedRect())) << taskId;
        const auto& awards = widget<zel::Widget>("awards").getWidgets();
        ASSERT_EQ(std::ssize(awards), taskId == 20001 ? 2 : 3);
        for (const auto& award : awards)
            EXPECT_FALSE(bubble.intersects(award->getDerivedRect())) << taskId << ": " << award->getName();
        // It stands inside the window, clear of its frame and of the box of what the NPC says.
        EXPECT_FALSE(bubble.intersects(widget<zel::Widget>("speech").getDerivedRect())) << taskId;
        // The first widget under the window's root is the one whose frame the bubble must not
        // cross.
        EXPECT_FALSE(guideBubbleLiesAcross(*view<TaskSubmitView>().getRootWidget()->getWidgets().front())) << taskId;
        inspect<TaskSubmitView>(taskId == 20001 ? "arrow" : "arrow-three awards");
        close<TaskSubmitView>();
        // The guide keeps its current arrow outside the window. Left there, it could pass for the
        // arrow of the second task.
        GuideController::get().removeGuideArrow();
    }
}

TEST_F(Tasks, TheHandInThatPresentsTheFirstMountShowsItOnlyToAPlayerWhoseMountIsAtItsFirstStage) {
    constexpr int MOUNT_GAIN_TASK = 20007;
    for (const int mountStep : {1, 2}) {
        // The stage has to be known before the hand-in, for the answer to the hand-in is what
        // decides whether the mount is shown.
        receive(SC_CONSUME_INFO{.type = MountDefine::MOUNT_TYPE::TYPE_ZQ, .step = mountStep});
        // Result 0 is a hand-in that the server took.
        receive(SC_TASK_SUBMIT{.result = 0, .task_id = MOUNT_GAIN_TASK});
        step();
        EXPECT_EQ(isOpen<NewMountView>(), mountStep == 1) << "a mount at step " << mountStep;
        // The window and the guide go together: at stage 1 both are on, at stage 2 neither.
        EXPECT_EQ(GuideController::get().getGuideState(), mountStep == 1) << "a mount at step " << mountStep;
        close<NewMountView>();
        // The guide's state lasts beyond the window, so without this the second pass would still
        // find it on.
        GuideController::get().stopGuide();
    }
}

// The tip of an award goes with the hand-in that shows it, also when the hand-in closes itself at the end of its count.
TEST_F(Tasks, AnAwardsTipGoesWithTheHandInThatClosesItself) {
    constexpr int FIRST_TASK = 20001;
    receive(
        SC_TASK_INFO{.accept_tasks = {task(
                         FIRST_TASK, {.event = TaskTarget::NpcDialog, .id = 1003, .map_id = VILLAGE, .count = 1})}});
    open<TaskSubmitView>(FIRST_TASK);
    step();
    click(Ptr(&*widget<zel::Widget>("awards").getWidgets().front()));
    step();
    ASSERT_TRUE(isOpen<TipHudView>());
    // Long enough for the hand-in's count to run out; the tip has no tap of its own here, so only
    // that closing can take it away.
    advance(std::chrono::seconds(16));
    EXPECT_FALSE(isOpen<TaskSubmitView>());
    EXPECT_FALSE(isOpen<TipHudView>());
}

namespace {

/// The companion's task ends in a story line that takes the place of the walk to the hand-in.
class TasksEndingInAStory : public Tasks {
protected:
    static constexpr int PET_TASK = 20005;
    static constexpr int LINE_DELAY = 2;
    static constexpr int LINE_TIME = 4;

    TasksEndingInAStory() {
        // The line belongs to the state of a task that is done: it comes 2 seconds after that and
        // stays for 4.
        addRows<TaskGuideRow>(
            "guide", {{.id = PET_TASK, .taskword2 = {TaskState::TaskDid, LINE_TIME, LINE_DELAY, 8391, 4, 0, 1}}});
    }
};

}  // namespace

TEST_F(TasksEndingInAStory, ADoneMainTaskWaitsForItsStoryLineAndWalksOnWhenTheLineCloses) {
    const TaskContentEntry hunt{.event = TaskTarget::KillMonster, .id = WOLF, .map_id = FIELD, .count = 0, .value = 1};
    receive(SC_TASK_INFO{.accept_tasks = {task(PET_TASK, hunt)}});
    // Set up after the list, so that a selection made when the task arrived is not counted.
    const Heard<Event::SelectTask> selected;
    TaskContentEntry done = hunt;
    done.count = 1;
    // The hunt goes from 0 of 1 to 1 of 1 and is marked as done, which starts the wait for the
    // line.
    receive(SC_TASK_UPDATE{.task_id = PET_TASK, .is_finish = TaskState::TaskDid, .content = {done}});
    // 2 * 1000 + 100 gives 2100 milliseconds, just past the delay, so the line has only now
    // opened.
    advance(std::chrono::milliseconds(LINE_DELAY * 1000 + 100));
    ASSERT_TRUE(isOpen<StoryGuideView>());
    EXPECT_TRUE(selected.empty()) << "the hero sets off before his story line is told";
    EXPECT_TRUE(hero().isIdleState());
    // The 4 seconds of the line pass, 6.1 since the hunt was done, and its closing makes the one
    // selection that the walk would otherwise have begun with.
    advance(std::chrono::seconds(LINE_TIME));
    EXPECT_FALSE(isOpen<StoryGuideView>());
    ASSERT_EQ(selected.size(), 1U) << "the line's close sends him on";
    EXPECT_EQ(selected.back().taskId, PET_TASK);
}
