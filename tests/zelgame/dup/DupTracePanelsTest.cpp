// The trace panels in the HUD's trace slot: what they show of the run, their slide, their way out and the arrow of a
// passed run.
#include <gtest/gtest.h>

#include "protocol/DupProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/dup_config.h"
#include "schema/scene.h"
#include "support/InWorld.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/drama/view/DramaSkipView.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/view/tipsView/DupBeginCutDownView.h"
#include "zelgame/dup/view/traceView/DupBountyTraceView.h"
#include "zelgame/dup/view/traceView/DupExpTraceView.h"
#include "zelgame/dup/view/traceView/DupPushTraceView.h"
#include "zelgame/dup/view/traceView/DupStoryTraceView.h"
#include "zelgame/dup/view/traceView/DupVipTraceView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/shop/view/FastBuyView.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/tip/view/TipDialogView.h"

using namespace std::chrono_literals;

// Named, so that its using-directive stays out of the other files built with it.
namespace DupTracePanelsTests {

using namespace DupDefine;

// Brings the player into a dungeon the way the game does and then plays the server's part with
// trace and pass messages. The panels open by themselves on arrival; the tests look them up and do
// not open them.
class DupTracePanels : public InWorld {
protected:
    // The story, advance and experience dungeons are used with maps of their own, while the sealed
    // story, the vault and the bounty are rows that the constructor adds, all three on the map
    // HALL.
    static constexpr int STORY = 201, STORY_MAP = 2001;
    static constexpr int ADVANCE = 5001, ADVANCE_MAP = 2012;
    static constexpr int EXP = 6002, EXP_MAP = 2004;
    static constexpr int SEALED_STORY = 9203, VIP = 9301, BOUNTY = 9501;
    static constexpr int BOUNTY_AWARD = 150002;
    static constexpr int HALL = 7201;
    static constexpr int SLIME = 2001, FIRE_SLIME = 2007;
    /// In the middle of the screen, clear of the panel on its left.
    static constexpr engine::Vec2 DOOR{640, 440};

    // The rows are added in the constructor because gtest runs it before SetUp(), so the tables
    // hold them by the time the fixture is set up.
    DupTracePanels() {
        addRows<SceneRow>("scene",
                          {{.id = HALL, .name = "幽谷秘境", .type = MapConsts::MAP_TYPE_DUPLICATE, .resid = 304}});
        // What sets the sealed story apart is showExit = 0, on which the test without a way out
        // rests.
        addRows<DupConfigRow>(
            "dup_config", {{.id = SEALED_STORY,
                            .name = "封印秘境",
                            .showExit = 0,
                            .type = TyroType,
                            .mission_list = {{.map_id = HALL}}},
                           {.id = VIP, .name = "藏宝秘库", .type = VipType, .mission_list = {{.map_id = HALL}}},
                           {.id = BOUNTY, .name = "悬赏巢穴", .type = BountyType, .mission_list = {{.map_id = HALL}}}});
    }

    // Keeps the order of a real entry: the request, the server's consent with result 0, then the
    // change of map, on which the dungeon's panel appears. A test that needs something known at
    // the entry, such as the task it is made for, has to set it before this call.
    void enter(int dupId, int mapId, engine::Vec2 arrival = DOOR) {
        DupMainController::get().requestEnterDup(dupId);
        receive(SC_DUP_APPLY{.result = 0, .dup_id = dupId});
        changeMap(mapId, arrival);
        step();
    }
    // End times are points on the server's clock, so a trace is built as now() plus the seconds it
    // should have left: now() + 125 reads 02:05.
    static std::int64_t now() { return GameData::get().getServerTime(); }
    /// The HUD has buttons of the same names.
    template <class Panel>
    void clickIn(std::string_view path) {
        // The search starts at the panel's own view, which must be open, as the view found is used
        // straight away.
        click(game().ui().findView<Panel>()->getChildByPath(path));
    }
    /// The button that the arrow stands on.
    static Ptr<zel::Widget> arrowTarget() {
        // The arrow's pointer hangs on the button it shows, so the pointer's parent is the target.
        // Null stands for no arrow, for one without a pointer and for a pointer that hangs
        // nowhere, which lets a test use it as "no arrow in sight".
        const auto arrow = GuideController::get().getCurrentArrow();
        const auto pointer = arrow ? arrow->getPointer() : nullptr;
        return pointer ? pointer->getParentWidget() : nullptr;
    }
    // Leaves the run five minutes, far more than the tests let pass, so that its end does not get
    // in the way. The second that follows gives the panel time to take the goals in.
    void storyGoals(std::vector<DupMonsterCount> goals) {
        receive(SC_DUP_TYRO_TRACE{.end_time = now() + 300, .monster_list = std::move(goals)});
        advance(1s);
    }
};

TEST_F(DupTracePanels, TheStoryPanelShowsTheLastGoalAndItsAwardsAndLeavesAPassedRunWithoutAsking) {
    enter(STORY, STORY_MAP);
    ASSERT_TRUE(isOpen<DupStoryTraceView>());
    EXPECT_EQ(game().ui().getOpenUICount(), 0) << "the trace slot counts among no windows";
    // Two goals with different counts, so that the text alone tells which one is shown: 0/1
    // belongs to the last, 1/3 to the first.
    storyGoals({{.tid = SLIME, .count = 1, .total = 3}, {.tid = FIRE_SLIME, .count = 0, .total = 1}});
    EXPECT_TRUE(showsText("火焰团(0/1)")) << "with several goals the last stands";
    EXPECT_FALSE(showsText("青苔团(1/3)"));
    EXPECT_TRUE(isVisible("awardNode/0")) << "the dungeon's award row has its cells";
    inspect<DupStoryTraceView>("fighting");
    ASSERT_TRUE(isOpen<DramaSkipView>()) << "the dungeon's story is told over the HUD";
    // The name label sits two levels below the minimap's node, hence the parent of the parent: the
    // whole minimap is compared, not just its caption.
    EXPECT_FALSE(view<DramaSkipView>().getRootWidget()->getChild("imgSkip")->getDerivedRect().intersects(
        widget("label_mapname").getParentWidget()->getParentWidget()->getDerivedRect()))
        << "the story's skip button leaves the minimap whole";

    click("btnQuit");
    ASSERT_TRUE(isOpen<TipDialogView>()) << "a run that is not passed asks first";
    click("btn_cancel");
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty());

    // The same button is clicked before and after this message, so the pass alone makes the
    // difference between the question and leaving at once. The single exit counted below also
    // shows that the cancelled question sent none.
    receive(SC_DUP_PASS_PROMPT{});
    click("btnQuit");
    ASSERT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_EXIT>().front().flag, 0) << "entered without a task";
}

TEST_F(DupTracePanels, APassedRunsArrowWaitsForAClearScreenAndFollowsTheSlideOntoTheTab) {
    enter(STORY, STORY_MAP);
    storyGoals({{.tid = SLIME, .count = 3, .total = 3}});
    // The window must be open before the pass arrives, otherwise the arrow could appear first and
    // the wait would go untested.
    open<TipDialogView>();
    receive(SC_DUP_PASS_PROMPT{});
    advance(5s);
    EXPECT_FALSE(arrowTarget()) << "another window is open";
    close<TipDialogView>();
    advance(2s);
    ASSERT_EQ(arrowTarget(), findWidget("btnQuit"));
    // Read while the panel is still expanded, since the button is hidden after the slide and the
    // tab's text is compared with it.
    const std::string wayOutWord = textOf("btnQuit");

    clickIn<DupStoryTraceView>("btnHide");
    advance(1s);
    EXPECT_TRUE(isVisible("exitNode")) << "the tab stays at the screen's edge with a way out of its own";
    EXPECT_FALSE(isVisible("btnQuit"));
    EXPECT_EQ(arrowTarget(), findWidget("exitNode"));
    inspect<DupStoryTraceView>("collapsed");
    const auto part = [](std::string_view path) {
        return game().ui().findView<DupStoryTraceView>()->getChildByPath(path)->getDerivedRect();
    };
    // The screen begins at x = 0, so a right edge at or below it puts the whole body outside on
    // the left.
    EXPECT_LE(part("panel/body").right(), 0) << "nothing of the body peeks out beside the tab";
    EXPECT_NEAR(part("panel/btnNode").x, 4, 1) << "where the panel began";
    EXPECT_EQ(textOf("exitNode"), wayOutWord) << "the tab's way out reads as the panel's own, not a lone 离";
    const engine::Rect tab = part("panel/btnNode");
    const engine::Rect wayOut = part("panel/btnNode/exitNode");
    EXPECT_GE(wayOut.x, tab.x);
    EXPECT_LE(wayOut.right(), tab.right()) << "and lies in the tag";

    DupStoryTraceView& panel = *game().ui().findView<DupStoryTraceView>();
    // Calls the view's own active() rather than clicking the toggle, as showing the panel again
    // must undo the collapse without the player's help.
    panel.active();
    step();
    EXPECT_TRUE(isVisible("btnQuit")) << "shown again, it stands expanded";
    EXPECT_FALSE(isVisible("exitNode"));
}

TEST_F(DupTracePanels, AStoryThatCannotBeLeftByHandShowsNoWayOutAndNoArrow) {
    enter(SEALED_STORY, HALL);
    storyGoals({{.tid = SLIME, .count = 0, .total = 2}});
    EXPECT_FALSE(isVisible("btnQuit"));
    EXPECT_FALSE(isVisible("awardNode/0")) << "a dungeon without its award row shows no awards";
    receive(SC_DUP_PASS_PROMPT{});
    // In the test above the arrow came within two seconds once the screen was clear, so five are
    // enough to tell that it stays away.
    advance(5s);
    EXPECT_FALSE(arrowTarget());
}

TEST_F(DupTracePanels, TheVipPanelWaitsForItsTraceCountsToNothingAndReadsTheBossAsBeatenOnThePass) {
    enter(VIP, HALL);
    ASSERT_TRUE(isOpen<DupVipTraceView>());
    EXPECT_FALSE(isVisible("conTrace")) << "hidden until its trace";
    // An end time five seconds back, as a late message can bring it: the clock must stop at zero
    // and not count below it.
    receive(SC_DUP_VIP_TRACE{.end_time = now() - 5, .is_pass = 0, .boss_tid = FIRE_SLIME});
    step();
    EXPECT_EQ(textOf("second"), "00:00") << "a time already past";
    EXPECT_TRUE(showsText("火焰团(0/1)"));
    EXPECT_FALSE(isVisible("PassContent02"));

    receive(SC_DUP_VIP_TRACE{.end_time = now() + 125, .is_pass = 0, .boss_tid = FIRE_SLIME});
    step();
    EXPECT_EQ(textOf("second"), "02:05");
    inspect<DupVipTraceView>("fighting");  // with its time running, as a fight has it
    receive(SC_DUP_PASS_PROMPT{});
    step();
    EXPECT_TRUE(showsText("(1/1)"));
    // Taken right at the pass, as the later trace brings a fresh end time: a panel that followed
    // it would start again from 02:05 and lose three seconds by the check below.
    const std::string stoppedAt = textOf("second");
    receive(SC_DUP_VIP_TRACE{.end_time = now() + 125, .is_pass = 1, .boss_tid = FIRE_SLIME});
    advance(3s);
    EXPECT_TRUE(showsText("(1/1)")) << "a trace after the pass keeps the boss beaten";
    EXPECT_FALSE(showsText("(0/1)"));
    EXPECT_EQ(textOf("second"), stoppedAt) << "and the clock stands still";
    clickIn<DupVipTraceView>("btnHide");
    advance(1s);
    EXPECT_TRUE(isVisible("btnQuit1"));
    // The collapsed panel has a way out of its own, btnQuit1, and the arrow has to move to it from
    // the button that went out of view.
    EXPECT_EQ(arrowTarget(), findWidget("btnQuit1"))
        << "the arrow points at the way out left in view, not the folded one";
    inspect<DupVipTraceView>("collapsed");
    click("btnQuit1");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U) << "passed, it leaves at once";
}

TEST_F(DupTracePanels, TheBountyPanelKeepsItsOwnTenMinutesAndLeavesAtOnceOnceTheTaskIsDone) {
    // Entered for the bounty task that names it, as the task's auto-do enters it.
    constexpr int BOUNTY_TASK = 50001;
    // The task points at the dungeon through the id of its goal, and it has to be known before the
    // entry that is made in its name.
    receive(SC_TASK_INFO{
        .accept_tasks = {
            {.task_id = BOUNTY_TASK,
             .content = {{.event = TaskTarget::BountyCommon, .id = BOUNTY, .index = 1, .award_id = BOUNTY_AWARD}}}}});
    TaskController::get().setEnterDupTaskId(BOUNTY_TASK);
    enter(BOUNTY, HALL);
    EXPECT_TRUE(showsText("悬赏巢穴"));
    ASSERT_TRUE(isOpen<DupBountyTraceView>());
    // No trace message is sent in this test: the ten minutes are counted by the panel from the
    // entry on, and the first second is already under way.
    EXPECT_EQ(textOf("second"), "09:59");
    // Pictured once the HUD's buttons have folded away for the dungeon.
    advance(1s);
    inspect<DupBountyTraceView>("running");
    // With the second before it this makes 570 of the 600 seconds, which leaves the thirty at
    // which the closing count appears. The next thirty bring the clock to zero.
    advance(569s);
    EXPECT_TRUE(game().ui().isOpened("DupEndCutDownView")) << "half a minute before the end";
    advance(30s);
    EXPECT_EQ(textOf("second"), "00:00");

    click("btnQuit");
    EXPECT_TRUE(isOpen<TipDialogView>()) << "the pass alone does not spare the question";
    click("btn_cancel");
    // The finished task reaches the panel as a global event and not as a message of the run; from
    // then on the goal reads 1/1 and the way out no longer asks.
    fireGlobalEvent(Event::BountyDupFinish{});
    step();
    EXPECT_TRUE(showsText("(1/1)"));
    click("btnQuit");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    clickIn<DupBountyTraceView>("btnHide");
    advance(1s);
    inspect<DupBountyTraceView>("collapsed");
}

TEST_F(DupTracePanels, TheAdvancePanelShowsItsStagesAndRunsAndEndsARunByAskingForItsResult) {
    enter(ADVANCE, ADVANCE_MAP);
    ASSERT_TRUE(isOpen<DupPushTraceView>());
    receive(SC_DUP_PUSH_TRACE{
        .count = 3,
        .total = 10,
        .award_list = {{.tid = 10012, .num = 100, .color = 1}, {.tid = 2060001, .num = 1, .color = 4}},
        .end_time = now() + 65});
    step();
    EXPECT_EQ(textOf("buffPro"), "3/10");
    EXPECT_EQ(textOf("lblPassContent"), "") << "the runs wait for the page's data";
    // One run more than allowed is reported as used, -1 of 3 left, and the panel has to show 0/3
    // rather than the negative number.
    receive(SC_DUP_PUSH_PANEL{.remain_times = -1, .total_times = 3});
    advance(1.1s);
    EXPECT_EQ(textOf("lblPassContent"), "0/3") << "never below none";
    // The trace gave 65 seconds and one full second has gone by, which leaves 64.
    EXPECT_EQ(textOf("lblTime"), "01:04");
    EXPECT_FALSE(sent<CS_DUP_PUSH_PANEL>().empty()) << "the clock's start asks for the runs";
    EXPECT_EQ(textOf("label_mapname"), textOf("lblTitle")) << "the map and its trace name one dungeon";
    inspect<DupPushTraceView>("running");

    // Agreeing to leave sends a report and no exit: this panel ends the run by asking for its
    // result, unlike the others here, which send CS_DUP_EXIT.
    clickIn<DupPushTraceView>("btnQuit");
    click("btn_sure");
    EXPECT_EQ(sent<CS_DUP_REPORT>().size(), 1U);
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty()) << "the result takes the player out";
    clickIn<DupPushTraceView>("btnHide");
    advance(1s);
    inspect<DupPushTraceView>("collapsed");
    const engine::Rect screen({}, game().getWinSize());
    const auto panel = game().ui().findView<DupPushTraceView>();
    // The centres are tested, not the whole rectangles, so a widget that overlaps the screen's
    // edge a little does not decide the result.
    EXPECT_FALSE(screen.contains(panel->getChildByPath("buffPro")->getScreenCenter()));
    ASSERT_TRUE(screen.contains(panel->getChildByPath("btnHide")->getScreenCenter()))
        << "the toggle stays in view to bring the panel back";
    // Reads the position anew at every call, as the toggle moves with the slide and is compared
    // both collapsed and expanded.
    const auto toggleX = [&panel] { return panel->getChildByPath("btnHide")->getDerivedRect().x; };
    EXPECT_NEAR(toggleX(), 4, 1) << "at the screen's edge where the panel began, not alone out in the field";
    clickIn<DupPushTraceView>("btnHide");
    advance(1s);
    EXPECT_GE(toggleX(), panel->getChildByPath("panel/conTrace")->getDerivedRect().right()) << "back beside the panel";
    EXPECT_TRUE(screen.contains(panel->getChildByPath("buffPro")->getScreenCenter()));
    EXPECT_TRUE(screen.contains(panel->getChildByPath("btnQuit")->getScreenCenter()));
}

TEST_F(DupTracePanels, TheExpPanelCountsItsExperienceUpAndAsksBeforeLeavingWithTimeLeft) {
    enter(EXP, EXP_MAP);
    ASSERT_TRUE(isOpen<DupExpTraceView>());
    EXPECT_TRUE(showsText("购买")) << "without the items in the bag they are bought";
    // Sets the starting point of 0, against which the later 400 is a gain and is shown as +400.
    receive(SC_DUP_EXP_TRACE{.end_time = now() + 100, .midx = 1, .exp = 0, .kill_mons = 0});
    // The first kills come in the fight, once the count to its start has run out.
    advanceUntil([] { return game().ui().isOpened<DupBeginCutDownView>(); });
    advanceUntil([] { return !game().ui().isOpened<DupBeginCutDownView>(); });
    receive(SC_DUP_EXP_TRACE{.end_time = now() + 100, .midx = 1, .exp = 400, .kill_mons = 3});
    advance(1s);
    // Twenty steps take the number up by 20 each from 0 to 400, and one second must be enough for
    // all of them.
    EXPECT_EQ(textOf("conAward/lblExp"), "400") << "counted up in twenty steps";
    EXPECT_EQ(textOf("wtMount/lblExp"), "3");
    EXPECT_TRUE(showsText("+400"));
    inspect<DupExpTraceView>("running");

    clickIn<DupExpTraceView>("exitNode/btnQuit");
    ASSERT_TRUE(isOpen<TipDialogView>()) << "time is left";
    click("btn_sure");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    clickIn<DupExpTraceView>("btnHide");
    advance(1s);
    inspect<DupExpTraceView>("collapsed");
    // The reminder's arrow points at a bonus button, which is folded away with the panel: it waits for the panel.
    const auto& panelRoot = *game().ui().findView<DupExpTraceView>()->getRootWidget();
    EXPECT_FALSE(GuideController::get().pointsInside(panelRoot));
    // Long enough for another reminder to fall due while the panel is folded, so a single
    // suppressed arrow does not pass for the rule.
    advance(60s);
    EXPECT_FALSE(GuideController::get().pointsInside(panelRoot)) << "the next reminder while folded";
    // Slid aside, the panel keeps its left edge as what it shows of itself grows: the tag and the way out in view.
    const auto part = [](std::string_view path) {
        return game().ui().findView<DupExpTraceView>()->getChildByPath(path)->getDerivedRect();
    };
    const engine::Rect tag = part("panel/wtTitleTag");
    const engine::Rect wayOut = part("panel/wt9/btnQuit");
    EXPECT_GE(tag.x, 0);
    EXPECT_GE(wayOut.x, 0);
    // The way out stands beside the tag, not hung below it over the field.
    EXPECT_GE(wayOut.center().y, tag.y);
    EXPECT_LE(wayOut.center().y, tag.top());
}

TEST_F(DupTracePanels, TheExpPanelTakesAHeldPillAndOffersAMissingOneForBoundGold) {
    constexpr int SMALL_PILL = 5040001;
    enter(EXP, EXP_MAP);
    // The bag holds one small pill and no large one, which gives the two buttons different
    // outcomes: the first uses the item, the second opens the purchase.
    receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 1, .tid = SMALL_PILL, .count = 1, .pos = 1}}});
    step();
    clickIn<DupExpTraceView>("rewardNode/wt1/btnUse");
    ASSERT_EQ(sent<CS_USE_BY_TID>().size(), 1U) << "the held pill is taken";
    EXPECT_EQ(lastSent<CS_USE_BY_TID>().tid, SMALL_PILL);
    clickIn<DupExpTraceView>("rewardNode/wt2/btnUse");
    EXPECT_TRUE(isOpen<FastBuyView>()) << "the large pill, not held, is offered";
    // Still the one use from before: offering the missing pill must not send a use for it.
    EXPECT_EQ(sent<CS_USE_BY_TID>().size(), 1U);
}

TEST_F(DupTracePanels, SentOnTheExpPlayerWalksToTheExitOnceIdleAndForgetsItOnTheNextMap) {
    static constexpr int TWO_MAP_EXP = 6004, FIRST_MAP = 2006, BOSS_MAP = 2007;
    enter(TWO_MAP_EXP, FIRST_MAP);
    const auto exp = DupMainController::getModel().getDupVoAs<DupExpVo>(ExpType);
    ASSERT_TRUE(exp);
    receive(SC_DUP_CHANGE_MAP{});
    step();
    // The stored map is the one whose exit the player is on his way to, and 0 means that no such
    // walk is pending.
    EXPECT_EQ(exp->getChangeMapInfo().mapId, FIRST_MAP) << "idle, the player sets out at once";
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsMove());
    changeMap(BOSS_MAP, DOOR);
    EXPECT_EQ(exp->getChangeMapInfo().mapId, 0) << "the way to the old map's exit ends with the map";
    // Starting the automatic fight is a moment at which a walk left over from the first map could
    // be taken up again; on the new map it must find nothing to resume.
    OnHookController::get().startHookByCondition();
    step();
    EXPECT_EQ(exp->getChangeMapInfo().mapId, 0);
}

TEST_F(DupTracePanels, SentOnWhileBusyTheExpPlayerWaitsTillHeStopsAndThenSetsOutOnce) {
    static constexpr int TWO_MAP_EXP = 6004, FIRST_MAP = 2006;
    // Far from the exit, so that the way there outlasts the checks.
    static constexpr engine::Vec2 FAR_SIDE{260, 500};
    enter(TWO_MAP_EXP, FIRST_MAP, FAR_SIDE);
    const auto exp = DupMainController::getModel().getDupVoAs<DupExpVo>(ExpType);
    ASSERT_TRUE(exp);
    // Makes the player busy before the server sends him on. The goal lies 120 to the side of where
    // he stands, near enough to be reached within the five seconds below.
    ASSERT_TRUE(SceneController::get().mainPlayerMoveTo(0, FAR_SIDE + engine::Vec2(120, 0)));
    step();
    ASSERT_TRUE(MainPlayerStateUtil::getPlayerIsMove());
    receive(SC_DUP_CHANGE_MAP{});
    step();
    EXPECT_EQ(exp->getChangeMapInfo().mapId, 0) << "on his way, he is not turned aside";
    advance(5s);
    EXPECT_EQ(exp->getChangeMapInfo().mapId, FIRST_MAP) << "stopped, he is sent on at the next check";
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsMove());
    // Called back on the way, he is not sent on again by a check left behind.
    SceneController::get().mainPlayerMoveTo(0, FAR_SIDE);
    // The waiting check has done its work once he was sent on. Were it still alive, it would find
    // him standing after this walk and set him off to the exit again, and he would be moving at
    // the end.
    advance(5s);
    EXPECT_FALSE(MainPlayerStateUtil::getPlayerIsMove());
}

}  // namespace DupTracePanelsTests
