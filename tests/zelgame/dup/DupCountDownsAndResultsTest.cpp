/*
 * Feeds server messages to a running game world, moves its clock, and checks which dungeon windows
 * open, what they show and what the client sends back. A test usually enters a dungeon through the
 * fixture, lets its three-second opening count run out, and then delivers a pass, report or
 * failure message. The windows act on their own countdowns, so the checks come in pairs: one just
 * before a count ends and one just after it. The stored exit count, the auto-battle state and the
 * list of sent messages carry over from step to step within a test, so the order of its steps
 * matters.
 */
#include <utility>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "protocol/DupProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/dup_config.h"
#include "schema/scene.h"
#include "support/InWorld.h"
#include "support/NamePlate.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBossFamilyVo.h"
#include "zelgame/dup/view/resultView/DupFailView.h"
#include "zelgame/dup/view/resultView/DupSuccessView.h"
#include "zelgame/dup/view/tipsView/DupBeginCutDownView.h"
#include "zelgame/dup/view/tipsView/DupEndCutDownView.h"
#include "zelgame/dup/view/tipsView/DupExitTipsView.h"
#include "zelgame/dup/view/tipsView/DupTimedNotice.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The dungeons here share one map and differ in their type, so a difference in which window opens
// or how it behaves comes from the type or the message, not from the place.
class DupResultWindows : public InWorld {
protected:
    static constexpr int SHRINE = 7102, BOUNTY = 9501, STORY = 9201, ADVANCE = 9401, GUIDE = 9701;
    // Of qualities 4, 1 and 2.
    static constexpr int PILL = 2250001, COPPER = 10012, BOOK = 2060001;
    /// Where the camera keeps him in the middle of the screen, clear of the trace panel on its left.
    static constexpr engine::Vec2 CAVE_MIDDLE{900, 640};

    // The rows are added in the constructor, so they are in place before a test body asks for a
    // dungeon by its id.
    DupResultWindows() {
        constexpr int SMALL_MAP = 303;
        addRows<SceneRow>(
            "scene",
            {{.id = SHRINE, .name = "幽谷秘境", .type = MapConsts::MapType::MAP_TYPE_DUPLICATE, .resid = SMALL_MAP}});
        addRows<DupConfigRow>(
            "dup_config",
            {{.id = BOUNTY, .name = "悬赏巢穴", .type = DupDefine::BountyType, .mission_list = {{.map_id = SHRINE}}},
             {.id = STORY, .name = "剧情", .type = DupDefine::TyroType, .mission_list = {{.map_id = SHRINE}}},
             {.id = ADVANCE, .name = "百花宫", .type = DupDefine::PushType, .mission_list = {{.map_id = SHRINE}}},
             {.id = GUIDE,
              .name = "魔窟",
              .type = DupDefine::BossFamilyGuideType,
              .mission_list = {{.map_id = SHRINE}}}});
    }

    static DupModel& model() { return DupMainController::getModel(); }
    static bool hooking() { return OnHookController::get().getIsAutoBattle(); }

    // Follows the order of a real entry: the request, the server's acceptance with result 0, then
    // the change of map. It leaves the opening count running, so a test that needs it finished
    // advances three seconds afterwards.
    void enter(int dupId, engine::Vec2 point = {300, 300}) {
        DupMainController::get().requestEnterDup(dupId);
        receive(SC_DUP_APPLY{.result = 0, .dup_id = dupId});
        changeMap(SHRINE, point);
    }

    /// The bounty task that names the bounty dungeon, whose auto-do enters it.
    void acceptBountyTask() {
        constexpr int BOUNTY_TASK = 50001, BOUNTY_AWARD = 150002;
        receive(SC_TASK_INFO{
            .accept_tasks = {
                {.task_id = BOUNTY_TASK,
                 .content = {
                     {.event = TaskTarget::BountyCommon, .id = BOUNTY, .index = 1, .award_id = BOUNTY_AWARD}}}}});
        // Ties the coming entry to the accepted task, so this has to happen before enter() for the
        // trace to show the task's goal.
        TaskController::get().setEnterDupTaskId(BOUNTY_TASK);
    }

    // Puts the awards into a single group of type 1. An empty list still sends that group, with
    // nothing in it.
    void reportBounty(std::vector<RewardRecord> awards) {
        receive(SC_DUP_REPORT{.dup_id = BOUNTY, .award_list = {{.type = 1, .list = std::move(awards)}}});
    }
};

TEST_F(DupResultWindows, TheBeginCountDownShowsThreeToZeroThenStartsTheRunAndTheServersCountOnlyCloses) {
    // Entered for the bounty task that names it, as the task's auto-do enters it: the trace shows the run's goal.
    acceptBountyTask();
    enter(BOUNTY, CAVE_MIDDLE);
    ASSERT_TRUE(isOpen<DupBeginCutDownView>());
    EXPECT_TRUE(showsText("击败悬赏巢穴(0/1)"));
    EXPECT_FALSE(widget("conTrace").getDerivedRect().intersects(mainPlayerPlate())) << "the trace hides his name";
    inspect<DupBeginCutDownView>();
    EXPECT_EQ(textOf("labTime"), "3");
    // The count lowers its number once a second: 3 at the start, 1 after two seconds, and at the
    // third second the window is gone and auto-battle runs.
    advance(seconds(2));
    EXPECT_EQ(textOf("labTime"), "1");
    EXPECT_FALSE(hooking());
    advance(seconds(1));
    EXPECT_FALSE(isOpen<DupBeginCutDownView>());
    EXPECT_TRUE(hooking());

    // Auto-battle is still on from the first count. Without stopping it here, the last check could
    // not tell whether the server's count had started it again.
    OnHookController::get().stopOnHook();
    receive(SC_DUP_ENTER_CD{.dup_id = BOUNTY, .cd = 5});
    EXPECT_EQ(textOf("labTime"), "5");
    advance(seconds(5));
    EXPECT_FALSE(isOpen<DupBeginCutDownView>());
    EXPECT_FALSE(hooking());
}

TEST_F(DupResultWindows, TheBeginCountDownLeavesThePlayersPlateInSight) {
    // On open ground the camera keeps him in the middle of the screen.
    changeMap(FIELD, MEADOW);
    receive(SC_DUP_ENTER_CD{.dup_id = BOUNTY, .cd = 5});
    step();
    const engine::Rect plate = mainPlayerPlate();
    // An empty plate would let the overlap checks below pass without proving anything.
    ASSERT_FALSE(plate.isEmpty());
    inspect<DupBeginCutDownView>("in the field");
    for (const char* part : {"labCaption", "labTime"}) {
        EXPECT_FALSE(widget(part).getDerivedRect().intersects(plate)) << part << " stands over the name plate";
    }
}

// The sixteen seconds are 15 on the counter plus one more: the counter reaches 0 after fifteen
// seconds with nothing sent, and the exit goes out a second later.
TEST_F(DupResultWindows, APassedBountyIsLeftSixteenSecondsAfterItsExitTipOpensUnlessTheTipWasCancelled) {
    acceptBountyTask();
    enter(BOUNTY, CAVE_MIDDLE);
    advance(seconds(3));
    receive(SC_DUP_PASS_PROMPT{});
    // The tip does not have to be there as soon as the pass prompt arrives; it is looked for three
    // seconds later, when its counter still reads its full 15.
    advance(seconds(3));
    ASSERT_TRUE(isOpen<DupExitTipsView>());
    const engine::Rect plate = mainPlayerPlate();
    ASSERT_FALSE(plate.isEmpty());
    for (const char* part : {"btnQuit", "blabNum"}) {
        EXPECT_FALSE(widget(part).getDerivedRect().intersects(plate)) << part << " stands over the name plate";
    }
    inspect<DupExitTipsView>();
    EXPECT_EQ(textOf("blabNum"), "15");
    // A window opened meanwhile lies over the count.
    open<CharacterView>();
    // A lower order means drawn further back, so the tip must not cover a window the player opens
    // during the count.
    EXPECT_LT(view<DupExitTipsView>().getUIDefine().order, view<CharacterView>().getUIDefine().order);
    close<CharacterView>();
    advance(seconds(15));
    EXPECT_EQ(textOf("blabNum"), "0");
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty());
    advance(seconds(1));
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupExitTipsView>());

    changeMap(VILLAGE, {1400, 900});
    enter(BOUNTY);
    advance(seconds(3));
    receive(SC_DUP_PASS_PROMPT{});
    // Leaving within the three seconds before the tip is due cancels it. The thirty seconds that
    // follow outlast that wait and the whole count, 3 + 16 = 19, so a surviving timer would have
    // sent a second exit.
    changeMap(VILLAGE, {1400, 900});
    advance(seconds(30));
    EXPECT_FALSE(isOpen<DupExitTipsView>());
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
}

TEST_F(DupResultWindows, ABossNoticeOpenedAgainKeepsItsFullThreeSeconds) {
    // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
    // different types, and the braced list needs one common type to loop over.
    for (const auto open :
         {+[] { DupMainController::get().openBossNotice(); }, +[] { DupMainController::get().showBossWarning(); }}) {
        open();
        advance(seconds(2));
        open();
        // This is 4.5 seconds after the first opening but only 2.5 after the second, so a timer
        // left from the first would already have closed the window. The next 0.6 seconds bring the
        // second opening to 3.1, past its three seconds.
        advance(milliseconds(2500));
        EXPECT_TRUE(isOpen<BossNoticeView>() || isOpen<BossWarningView>());
        advance(milliseconds(600));
        EXPECT_FALSE(isOpen<BossNoticeView>() || isOpen<BossWarningView>());
    }
    DupMainController::get().openBossNotice();
    inspect<BossNoticeView>();
    DupMainController::get().showBossWarning();
    inspect<BossWarningView>();
}

TEST_F(DupResultWindows, TheEndCountDownShowsMinutesAndSecondsAndRunsItsCallbackWhenTheTimeIsUsedUp) {
    // The callbacks hold this counter by reference, so it has to outlive both windows opened
    // below.
    int calls = 0;
    const Owner owner;
    // In the dungeon, once the arrival's light has gone; a guild's name makes the player's plate as tall as it grows.
    changeMap(SHRINE, CAVE_MIDDLE);
    advance(seconds(3));
    giveMainPlayerAGuildLine();
    open<DupEndCutDownView>(Callback<>{owner, [&calls] { ++calls; }}, 90);
    inspect<DupEndCutDownView>();
    // The text runs one second ahead of the time left: 90 seconds read 01:29 at once and 00:00
    // after 89 more, while the callback waits for the full 90.
    EXPECT_EQ(textOf("RichLabel_15"), "剩余时间 01:29");
    const engine::Rect box = widget("timeCountDown").getDerivedRect();
    EXPECT_FALSE(box.intersects(mainPlayerPlate())) << "the time stands over the player's plate";
    EXPECT_NEAR(widget("RichLabel_15").getDerivedRect().center().x, box.center().x, 1) << "in the middle of its box";
    EXPECT_FALSE(isVisible("waveCount"));
    advance(seconds(89));
    EXPECT_EQ(textOf("RichLabel_15"), "剩余时间 00:00");
    EXPECT_EQ(calls, 0);
    advance(seconds(1));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(isOpen<DupEndCutDownView>());

    // With no time to count, the callback runs during the opening itself, without the clock
    // moving, and the window does not stay open.
    open<DupEndCutDownView>(Callback<>{owner, [&calls] { ++calls; }}, 0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(isOpen<DupEndCutDownView>());
}

TEST_F(DupResultWindows, ABountysSuccessCentresItsNamedAwardsAndTakesThemAndLeavesAtZero) {
    enter(BOUNTY);
    advance(seconds(3));
    // A stored count takes the place of the window's own ten seconds, so this window leaves after
    // five.
    model().setAutoExitCountDownTime(5);
    // Given in the order of qualities 1, 4 and 2, so the pill can come first only if the list is
    // sorted.
    reportBounty({{.tid = COPPER, .num = 5000}, {.tid = PILL, .num = 1}, {.tid = BOOK, .num = 2}});
    ASSERT_TRUE(isOpen<DupSuccessView>());
    inspect<DupSuccessView>("bounty");
    EXPECT_FALSE(isVisible("btnReceive"));
    EXPECT_FALSE(isVisible("btnContinue"));
    // The award of the highest quality comes first, its name in that quality's colour.
    EXPECT_EQ(textOf("lvAward/award1/rlabName"), "<font color='#ff7e00'>转生丹</font>");
    auto& list = widget("lvAward");
    auto& first = widget("lvAward/award1");
    // The award's position is the middle of its width, so half the width is taken off to get the
    // left edge, which is what the margin measures.
    EXPECT_FLOAT_EQ(first.getPosition().x - first.getWidth() / 2,
                    static_cast<float>(AwardCells::centredRowMargin(list.getWidth(), 3, first.getWidth(), 10)));
    EXPECT_FLOAT_EQ(widget("lvAward/award2").getPosition().x - first.getPosition().x, first.getWidth() + 10);

    // It counts from the pass notice's seconds.
    advance(seconds(4));
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty());
    advance(seconds(1));
    EXPECT_EQ(sent<CS_DUP_GET_RESULT_AWARD>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupSuccessView>());
    // The stored count is used once and cleared; otherwise the next window would also start from 5
    // instead of 10.
    EXPECT_EQ(model().getAutoExitCountDownTime(), 0);

    // Opened again without a stored count, and without awards, it counts from 10 and hides the list.
    reportBounty({});
    EXPECT_FALSE(isVisible("lvAward"));
    advance(seconds(9));
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    advance(seconds(1));
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 2U);
}

// The guide dungeon keeps its awards whole for its drops window, and its result lists them as any other.
TEST_F(DupResultWindows, TheGuideDungeonsResultListsWhatItsReportPaid) {
    enter(GUIDE);
    receive(SC_DUP_PASS_PROMPT{.cd = 10});
    // In this dungeon the pass prompt makes the client ask for the report at once, and the result
    // window opens when the answer arrives.
    EXPECT_EQ(sent<CS_DUP_REPORT>().size(), 1U);
    receive(SC_DUP_REPORT{.dup_id = GUIDE,
                          .award_list = {{.type = 1, .list = {{.tid = COPPER, .num = 3000}}},
                                         {.type = 2, .list = {{.tid = PILL, .num = 1}}}}});
    ASSERT_TRUE(isOpen<DupSuccessView>());
    inspect<DupSuccessView>("guide");
    EXPECT_TRUE(isVisible("lvAward"));
    // The pill has the higher quality, 4 against 1, yet stands second: quality does not move an
    // award ahead of an earlier group.
    EXPECT_EQ(textOf("lvAward/award2/rlabName"), "<font color='#ff7e00'>转生丹</font>") << "the groups in order";
    const auto guide = model().getDupVoAs<DupBossFamilyVo>(DupDefine::BossFamilyGuideType);
    // One report makes one entry, and that entry keeps both the copper and the pill.
    ASSERT_EQ(guide->getResultAwards().size(), 1U);
    EXPECT_EQ(guide->getResultAwards().front().size(), 2U);
    EXPECT_TRUE(guide->getIsPass());
}

TEST_F(DupResultWindows, AnAdvanceResultCountsItsSecondsAndContinuesOnlyWhileRunsAreLeft) {
    enter(ADVANCE);
    advance(seconds(3));
    // The run's last stage passed, as its trace beside the result counts it.
    receive(SC_DUP_PUSH_TRACE{.count = 10,
                              .total = 10,
                              .award_list = {{.tid = PILL, .num = 1}},
                              .end_time = GameData::get().getServerTime() + 40});
    receive(SC_DUP_PUSH_PANEL{.remain_times = 0, .total_times = 3});
    receive(SC_DUP_RESULT_AWARD{
        .dup_id = ADVANCE, .next_dup_id = ADVANCE, .award_list = {{.type = 1, .list = {{.tid = PILL, .num = 1}}}}});
    ASSERT_TRUE(isOpen<DupSuccessView>());
    inspect<DupSuccessView>("advance");
    EXPECT_EQ(textOf("buffPro"), "10/10");
    EXPECT_EQ(textOf("lblTime"), "(10秒)");
    // The gray button still takes clicks: with no runs left it answers with a notice, sends
    // nothing and leaves the window open.
    EXPECT_TRUE(widget("btnContinue").isGrayEnabled());
    click("btnContinue");
    EXPECT_TRUE(showsText("今日挑战次数已用完"));
    EXPECT_TRUE(sent<CS_DUP_NEXT>().empty());

    // New remaining runs reach the window while it is open, so the same button now works. The
    // refused click has not restarted the count, which goes on from 10 to 9.
    receive(SC_DUP_PUSH_PANEL{.remain_times = 2, .total_times = 3});
    advance(seconds(1));
    EXPECT_EQ(textOf("lblTime"), "(9秒)");
    click("btnContinue");
    EXPECT_EQ(sent<CS_DUP_NEXT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupSuccessView>());
}

// The margin is half of the row less its cells and the gaps of 10 between them. For 660 it is (660
// - 240 - 20) / 2 = 200; for 661 with two cells, 491 / 2 = 245.5 becomes 246. A row too narrow for
// its cells gives a negative margin: (100 - 260) / 2 = -80.
TEST_F(DupResultWindows, TheMarginOfACentredRowIsHalfTheRoomLeftRoundedUp) {
    struct Case {
        float row, cell;
        int count, margin;
    };
    for (const auto [row, cell, count, margin] :
         {Case{660, 80, 3, 200}, Case{661, 80, 2, 246}, Case{100, 80, 3, -80}}) {
        EXPECT_EQ(AwardCells::centredRowMargin(row, count, cell, 10), margin) << row << " " << count;
    }
}

TEST_F(DupResultWindows, LeavingTheDungeonClosesTheSuccessWindow) {
    enter(BOUNTY);
    reportBounty({{.tid = PILL, .num = 1}});
    // The clock does not move here, so it is the change of map that closes the window and not its
    // countdown.
    changeMap(VILLAGE, {1400, 900});
    EXPECT_FALSE(isOpen<DupSuccessView>());
}

TEST_F(DupResultWindows, AFailureLeavesAfterTenSecondsOrOnAnAdviceThatOpensOnceThePlayerIsOut) {
    enter(STORY);
    receive(SC_DUP_EXIT_PROMPT{.dup_type = DupDefine::TyroType, .dup_id = STORY});
    ASSERT_TRUE(isOpen<DupFailView>());
    inspect<DupFailView>();
    EXPECT_EQ(textOf("lblTime"), "(10秒)");
    EXPECT_FALSE(isVisible("conAdvance"));
    advance(seconds(9));
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty());
    advance(seconds(1));
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupFailView>());

    receive(SC_DUP_EXIT_PROMPT{.dup_type = DupDefine::TyroType, .dup_id = STORY});
    // The advice button sends the exit and closes the window at once, without waiting for the ten
    // seconds. What it advises has to wait until the map has changed.
    click("btnSkill");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 2U);
    EXPECT_FALSE(isOpen<DupFailView>());
    // Out of the dungeon the advice runs in place of the usual report.
    changeMap(VILLAGE, {1400, 900});
    EXPECT_TRUE(sent<CS_DUP_REPORT>().empty());
}

/// A mounted guild member in a dungeon, his target in view: the tallest plate beside the target's frame.
class DupRibbonsOverARider : public DupResultWindows {
protected:
    DupRibbonsOverARider() {
        constexpr int HORSE = 10001;
        constexpr int RIDING = 1;
        player.ride = HORSE;
        player.ride_status = RIDING;
    }
};

TEST_F(DupRibbonsOverARider, TheBossRibbonsLeaveHisPlateTheTargetAndTheTimeLeftInSight) {
    enter(BOUNTY, CAVE_MIDDLE);
    // One second more than the opening count, so that count is gone and the auto-fight sign has
    // had time to appear.
    advance(seconds(4));
    giveMainPlayerAGuildLine();
    // The boss has to be in view before it can be made the target, and 200 to the side keeps it
    // off the rider himself.
    see(monsterRecord("boss", hero().getPosition() + engine::Vec2{200, 0}));
    hero().setTargetID("boss");
    open<DupEndCutDownView>(Callback<>{}, 20);
    advance(milliseconds(300));
    // Both must really be on screen, or staying clear of them would prove nothing.
    ASSERT_TRUE(isVisible("wtTarget") && isVisible("MainPlayerAction"));
    // The rectangles are copied here, before either ribbon opens, so both ribbons are measured
    // against the same places.
    const std::pair<const char*, engine::Rect> around[] = {
        {"his figure", mainPlayerFigure()},
        {"the target", widget("wtTarget").getDerivedRect()},
        {"the time left", widget("timeCountDown").getDerivedRect()},
        {"the auto-fight sign", widget("MainPlayerAction").getDerivedRect()}};
    const auto expectClear = [&around](const char* ribbon, const engine::Rect& box) {
        for (const auto& [name, other] : around) EXPECT_FALSE(box.intersects(other)) << ribbon << " meets " << name;
    };
    DupMainController::get().openBossNotice();
    inspect<BossNoticeView>("in a dungeon");
    expectClear("the boss wave's ribbon", widget("imgNotice").getDerivedRect());
    DupMainController::get().showBossWarning();
    inspect<BossWarningView>("in a dungeon");
    expectClear("the boss warning", widget("imgWarning").getDerivedRect());
}

}  // namespace
