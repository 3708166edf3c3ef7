/*
 * Drives the competition's windows as a player standing in the world would meet them: a test
 * delivers server messages or calls the controller, plays some time, then reads the widgets, the
 * open windows and the requests sent. End times are given as offsets from now(), and many counts
 * lower at their first step, so an expected text depends on the exact time played before it is
 * read. The preparation map brings up the stage traces and the royale map the battle's panels, so
 * tests of those enter their map first. Windows and notices left open carry over into the next
 * step of a test, which is why many steps close them or wait them out.
 */
#include <array>
#include <string>

#include <gmock/gmock.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/InWorld.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/peakCompetition.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionWindows.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/view/award/PeakCompetitionAwardViews.h"
#include "zelgame/peakCompetition/view/enter/PeakCompetitionEnterView.h"
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/peakCompetition/view/rank/PeakCompetitionRankViews.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionMultiCombatTraceView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionRoyalePanels.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionStageTraceView.h"
#include "zelgame/scene/model/SceneModelEvents.h"

namespace {

// The cases must stay in the order of the day, because clockAt() refuses to go back. They fall at
// 19:53:20, 20:43:20, 21:00, 21:08, 21:14 and 21:16.
TEST_F(PeakCompetitionWindows, TheEntryWindowShowsTheStagePanelAndTheEnterButtonByStageAndJoinFlag) {
    // The competition opens at 21:00 with five minutes of preparation; the battle royale and the first rounds follow.
    constexpr std::chrono::seconds OPENS = 21h, ROYALE = OPENS + 5min;
    // The panel follows the stage, except that stage 0 has two: 4000 seconds ahead gives panel 2,
    // 1000 seconds ahead gives 3. The button's caption changes with a running stage, even when
    // joining is allowed, and the red dot needs a preparing stage that may be joined.
    struct Case {
        int stage, canJoin;
        std::chrono::seconds secondsLeft, countsTo;
        int panel;
        const char* button;
        bool redDot;
    };
    receive(SC_PLAYER_LEVELUP{.level = 80});  // the competition's own
    for (const auto& [stage, canJoin, secondsLeft, countsTo, panel, button, redDot] :
         {Case{0, 1, 4000s, OPENS, 2, "进入", false}, Case{0, 1, 1000s, OPENS, 3, "进入", false},
          Case{1, 1, 300s, ROYALE, 0, "进入", true}, Case{2, 1, 300s, ROYALE + 8min, 1, "前往", false},
          Case{3, 1, 60s, ROYALE + 10min, 4, "进入", true}, Case{4, 0, 120s, ROYALE + 13min, 5, "前往", false}}) {
        SCOPED_TRACE(stage);
        clockAt(countsTo - secondsLeft);
        // The wanted time, without the 2.5 seconds that clockAt() plays after reaching it. Those
        // never cross a minute in these cases, so hours and minutes still match the screen.
        const auto seen = std::chrono::hh_mm_ss(countsTo - secondsLeft);
        // Taken after the clock has moved and its last steps have been played, so that the full
        // secondsLeft still lies ahead when the report arrives.
        const std::int64_t at = now() + secondsLeft.count();
        // Stage 0 counts to the next start and the other stages to their end; sending one time in
        // both fields lets a single table serve both.
        receive(SC_MELEE1V1_VIEW{.stage = stage, .can_join = canJoin, .end_time = at, .next_start_time = at});
        // The report of a stage can bring up the hall's notice, which is not what this test looks
        // at.
        game().ui().close("ActivityNoticeView");
        peak().openEnter();
        advance(0.1s);
        ASSERT_TRUE(isOpen<PeakCompetitionEnterView>());
        EXPECT_EQ(stagePanel(), panel);
        EXPECT_TRUE(showsText(fmt::format("{}:{:02}", seen.hours().count(), seen.minutes().count())))
            << "the screen's clock";
        EXPECT_FALSE(showsText("17:00开启")) << "the hall's notice tells of the quiz, over by then";
        EXPECT_EQ(textOf("btnEnter/lblName"), button);
        EXPECT_GE(contrastOf("btnEnter/lblName"), READABLE_CONTRAST) << "its caption on the gold face";
        EXPECT_EQ(UIUtil::isRedDocVisible(findWidget("btnEnter")), redDot);
        if (PeakCompetitionDefine::isInProgressStage(stage)) {
            // The count of a running stage is to that stage's end, not to the competition's, which the hall's notice
            // gives beside it.
            EXPECT_THAT(textOf("rlblTime"), testing::HasSubstr("本阶段结束"));
        }
        if (stage == 3) {
            inspect<PeakCompetitionEnterView>();
        } else {
            inspect<PeakCompetitionEnterView>(fmt::format("panel {}", panel));
        }
        // Closed so that the next case opens the window afresh with its own stage.
        close<PeakCompetitionEnterView>();
    }
}

TEST_F(PeakCompetitionWindows, TheOverPanelTurnsIntoOpeningSoonAtHalfAnHourAndEnterNeedsAStage) {
    // The first step takes 1802 to 1801, still above half an hour. The tick a second later reaches
    // 1800, and that value already belongs to the opening-soon panel.
    receive(SC_MELEE1V1_VIEW{.stage = 0, .can_join = 1, .next_start_time = now() + 1802});
    peak().openEnter();
    advance(0.1s);
    EXPECT_EQ(stagePanel(), 2);
    advance(1s);
    EXPECT_EQ(stagePanel(), 3) << "the tick that reaches 1800 switches";
    // With the competition over, the click is answered on the client by a text, and no request may
    // leave.
    click("btnEnter");
    EXPECT_TRUE(showsText("巅峰竞技尚未开启"));
    EXPECT_TRUE(sent<CS_MELEE_1V1_PROMOTION_ENTER>().empty());

    // The window opened during stage 0 is still up and takes the new stage from this report, so
    // the same button now sends the request and closes the window.
    receive(SC_MELEE1V1_VIEW{.stage = 1, .can_join = 1, .end_time = now() + 300});
    EXPECT_TRUE(game().ui().isOpened("ActivityNoticeView")) << "the hall's notice of the preparing stage";
    game().ui().close("ActivityNoticeView");
    step();
    click("btnEnter");
    // Exactly one: the refused click above must not have left a request behind either.
    EXPECT_EQ(sent<CS_MELEE_1V1_PROMOTION_ENTER>().size(), 1U);
    EXPECT_FALSE(isOpen<PeakCompetitionEnterView>());
}

// The stage's count lowers at its first step too; the opening-soon panel that takes over at half an hour begins its
// count a second on, as a fresh count does; a count that reaches 0 stays there.
TEST_F(PeakCompetitionWindows, TheStageCountLowersAtOnceGoesOnThroughTheSwitchAndStaysAtZero) {
    // The first case runs 1802, 1801, then 1800, where the panel switches and the new count takes
    // its own first step to 1799, then 1798. The second runs 2, 1, 0 and then must hold at 0
    // instead of going negative.
    struct Case {
        int stage;
        std::int64_t secondsAhead;
        int text;
        std::int64_t opened, aSecondLater, twoSecondsLater;
    };
    for (const auto& [stage, secondsAhead, textId, opened, aSecondLater, twoSecondsLater] :
         {Case{0, 1802, text::PeakNextOpenCountdown, 1801, 1799, 1798},
          Case{2, 2, text::PeakInProgressCountdown, 1, 0, 0}}) {
        SCOPED_TRACE(stage);
        const std::int64_t at = now() + secondsAhead;
        receive(SC_MELEE1V1_VIEW{.stage = stage, .can_join = 1, .end_time = at, .next_start_time = at});
        game().ui().close("ActivityNoticeView");
        peak().openEnter();
        // Waits follow on from each other, so the reads fall 0.1, 1.1 and 2.1 seconds after
        // opening, a little past each tick and never right on one.
        const std::pair<std::chrono::duration<double>, std::int64_t> steps[] = {
            {0.1s, opened}, {1s, aSecondLater}, {1s, twoSecondsLater}};
        for (const auto& [wait, left] : steps) {
            advance(wait);
            // The expected words come from the same text entry and time format as the game's
            // texts, so the check is on the number and on which of the two texts is shown.
            EXPECT_EQ(textOf("rlblTime"), lang(textId, Time::getFormatTimes(static_cast<double>(left), true)));
        }
        close<PeakCompetitionEnterView>();
    }
}

// A fight's notice away from the preparation map only takes the player to his fight: it opens no entry window on the
// way, and the end of the competition's sign-up leaves it standing.
TEST_F(PeakCompetitionWindows, AFightsNoticeTakesThePlayerToHisFightAlone) {
    // Sent without changing the map first, so the player is not on the preparation map when the
    // notice comes.
    receive(SC_MELEE1V1_STAGE_NOTICE{.stage = 3});
    ASSERT_TRUE(game().ui().isOpened("ActivityNoticeView"));
    // Joining is refused here, which ends the sign-up. A notice of the sign-up would go with it,
    // but the fight's notice must survive.
    receive(SC_MELEE1V1_VIEW{.stage = 4, .can_join = 0, .end_time = now() + 300});
    EXPECT_TRUE(game().ui().isOpened("ActivityNoticeView")) << "the fight's notice is no notice of the sign-up";
    click("btnGo");
    // The request is the one for the knockout fight, not the one that the entry window's button
    // sends for the battle royale.
    EXPECT_EQ(sent<CS_MELEE_1V1_KNOCKOUT_ENTER>().size(), 1U);
    // Time is played before the absence is checked, so that a window opened a little late would
    // still be caught.
    advance(0.1s);
    EXPECT_FALSE(isOpen<PeakCompetitionEnterView>());
    EXPECT_FALSE(game().ui().isOpened("ActivityNoticeView"));
}

TEST_F(PeakCompetitionWindows, ThePreparationTraceCountsDownAndTheExperienceLandsWithItsRise) {
    // Entering the preparation map by itself makes the client ask for peace mode; no message from
    // the server is needed for it.
    changeMap(PREPARE_MAP, PREPARE_POINT);
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_PEACE);
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 1, .exp = 100, .end_time = now() + 90});
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionPrepareTraceView>());
    EXPECT_EQ(textOf("conTrace/rlblTime"), "01:29") << "the first step lowers the count at once";
    // The gain is the new total less the one shown, 160 - 100 = 60. The label holds its old number
    // until the icons have landed, so it is read both before and after that second.
    receive(SC_MELEE1V1_PREPARE_EXP_UP{.exp = 160});
    EXPECT_EQ(textOf("conTrace/lblExp"), "100") << "the number waits for the icons";
    advance(1s);
    EXPECT_EQ(textOf("conTrace/lblExp"), "160");
    EXPECT_EQ(textOf("conTrace/lblAddExp"), "+60");
    inspect<PeakCompetitionPrepareTraceView>();

    // Through the battle royale into the quarter-finals.
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .exp = 200, .end_time = now() + 7, .status = 2, .can_challenge = 1});
    advance(0.1s);
    // Both traces live in the same place of the screen, so the one for stage 1 has to go when the
    // one for the knockout stages comes.
    EXPECT_FALSE(isOpen<PeakCompetitionPrepareTraceView>()) << "the stage trace takes the slot";
    ASSERT_TRUE(isOpen<PeakCompetitionStageTraceView>());
    // Stage 3 is shown as the current one and stage 4 as the next, while status 2 is read from the
    // separate list of the player's own states.
    EXPECT_EQ(textOf("conTrace/rlblCurrentStage"), "八强赛准备");
    EXPECT_EQ(textOf("conTrace/rlblNextStage"), "八强赛");
    EXPECT_EQ(textOf("conTrace/rlblMyStatus"), "晋级八强赛");
    EXPECT_EQ(textOf("conTrace/conTitle/lblTitle"), "巅峰竞技") << "titled before the activity tells its stage";
    EXPECT_FALSE(isVisible("conTrace/btnBoxAward")) << "only for those out of the knockout";
    // The activity's own report comes only now, after the title has been checked without it.
    receive(SC_MELEE1V1_VIEW{.stage = 3, .can_join = 1, .end_time = now() + 7});
    // The count stands at 6 after the first step and reaches 5 with this second, which is when the
    // warning is due.
    advance(1s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "five seconds before the match";
    EXPECT_EQ(warningType(), 8);
    inspect<PeakCompetitionStageTraceView>();

    // Out of the knockout, the row holds a third button, and all three stay inside the panel.
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .exp = 200, .end_time = now() + 7, .status = 0});
    // The trace is already open and gets its new status by message; a step is played before the
    // added button is looked for.
    step();
    ASSERT_TRUE(isVisible("conTrace/btnBoxAward"));
    // Measured after the third button has appeared, because that is the row that could run over
    // the panel's edge.
    const engine::Rect panel = widget("conTrace").getDerivedRect();
    for (const char* button : {"conTrace/btnRank", "conTrace/btnBoxAward", "conTrace/btnCombatAward"}) {
        EXPECT_GE(widget(button).getDerivedRect().x, panel.x) << button;
        EXPECT_LE(widget(button).getDerivedRect().right(), panel.right()) << button;
    }
}

// A stage whose end has come leaves the time as the panel last showed it.
TEST_F(PeakCompetitionWindows, AStageTraceOpenedAtItsEndLeavesItsTime) {
    changeMap(PREPARE_MAP, PREPARE_POINT);
    // Three seconds ahead reads 00:02 after the first step. This is the text that the second
    // report must leave in place.
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .end_time = now() + 3, .status = 1});
    advance(0.1s);
    ASSERT_EQ(textOf("conTrace/lblTime"), "00:02");
    // The end equals now(), so nothing is left to count.
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .end_time = now(), .status = 1});
    // Longer than a second, so that a tick which still wrote 00:00 or a negative time would be
    // seen.
    advance(1.1s);
    EXPECT_EQ(textOf("conTrace/lblTime"), "00:02");
}

TEST_F(PeakCompetitionWindows, TheRoyaleTraceJoinsItsCountsAndWarnsAtTheMinuteAndTheTenSeconds) {
    // The default circle time of 62 is chosen for the warning: the step played on entering makes
    // it 61, with no warning yet, and the next second makes it 60.
    enterRoyale();
    ASSERT_TRUE(isOpen<PeakCompetitionMultiCombatTraceView>());
    ASSERT_TRUE(isOpen<PeakCompetitionPoisonCircleView>());
    inspect<PeakCompetitionPoisonCircleView>();
    ASSERT_TRUE(isOpen<PeakCompetitionForeshowView>()) << "the battle begins";
    inspect<PeakCompetitionForeshowView>();
    EXPECT_EQ(textOf("conTrace/lblPlayerLeftCnt"), "12/50") << "players left of all, as a share";
    EXPECT_EQ(textOf("conTrace/lblLifeLeftCnt"), "2/3");
    // Checked before the minute is reached, to show that the warning comes with the count and not
    // with entering the map.
    EXPECT_FALSE(isOpen<PeakCompetitionWarningView>());
    advance(1s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "sixty seconds before the circle changes";
    EXPECT_EQ(warningType(), 1);
    inspect<PeakCompetitionMultiCombatTraceView>();

    // The battle was reported with 3 kills, so a new total of 5 shows as +2. The message carries
    // the total, not the gain.
    receive(SC_MELEE1V1_PROMOTION_INFO_UP{.key = 3, .value = 5});
    EXPECT_EQ(textOf("conTrace/lblAddKillCount"), "+2");
    // The streak has a time of its own, independent of the kill count above it.
    receive(SC_MELEE1V1_KILL_CONT{.kill_num = 3, .count_down = 10});
    EXPECT_TRUE(isVisible("conTrace/conStrike"));
    step();
    // Even with its streak shown, the panel leaves the stick below it free for the thumb.
    EXPECT_GE(widget("conTrace").getDerivedRect().y, widget("btnJoystick").getDerivedRect().top());
    // One second more than the streak's ten, so that the check does not fall on its very last
    // tick.
    advance(11s);
    EXPECT_FALSE(isVisible("conTrace/conStrike")) << "the streak drains in its ten seconds";
}

TEST_F(PeakCompetitionWindows, ThePoisonLineCountsTheSecondsAfterThisOneAndThenSaysItShrinks) {
    // A circle time of 3 reads 00:02 after the step played on entering, since the count is lowered
    // at once.
    enterRoyale(3);
    ASSERT_TRUE(isOpen<PeakCompetitionPoisonCircleView>());
    EXPECT_EQ(textOf("lblPoisonCircleState"), lang(text::PeakShrinkIn, "00:02"));
    advance(1s);
    EXPECT_EQ(textOf("lblPoisonCircleState"), lang(text::PeakShrinkIn, "00:01"));
    // The count has run out by now, and the line changes to a text that takes no time at all,
    // where a plain countdown would stay at 00:00.
    advance(2s);
    EXPECT_EQ(textOf("lblPoisonCircleState"), lang(text::PeakShrinking));
}

TEST_F(PeakCompetitionWindows, TheStartDigitsShowASecondEachAndTheWindowGoesAfterTheLast) {
    // Counts the calls of the callback, so that a second call would show as well as a missing one.
    int ends = 0;
    peak().openPeakCompetitionBeginCountDownView({.cd = 2, .callBack = [&] { ++ends; }});
    const auto digit = [this] { return widget<zel::Picturebox>("imgCountDown").getPictureName(); };
    // Read before any time is played: the first digit has to be set while the window opens, or a
    // frame would show a wrong picture.
    EXPECT_EQ(digit(), "img_countdownnum2.png");
    // The reads fall at 0.5, 1.5 and 2.5 seconds, in the middle of each digit's second and away
    // from the moments of change.
    advance(0.5s);
    EXPECT_EQ(digit(), "img_countdownnum2.png");
    advance(1s);
    EXPECT_EQ(digit(), "img_countdownnum1.png");
    EXPECT_TRUE(isOpen<PeakCompetitionBeginCountDownView>());
    advance(1s);
    EXPECT_FALSE(isOpen<PeakCompetitionBeginCountDownView>());
    // The callback comes once the last digit has had its full second, together with the closing of
    // the window.
    EXPECT_EQ(ends, 1);
    // Played on past the end, to show that no timer of the closed window fires the callback again.
    advance(3s);
    EXPECT_EQ(ends, 1);
}

TEST_F(PeakCompetitionWindows, ANewWarningReplacesTheShownOneAndLeavingThePoisonClosesAny) {
    // With the circle 600 seconds off, its one-minute warning cannot come up and replace those
    // under test.
    enterRoyale(600);
    peak().openPeakCompetitionWarningView({.warningType = 5, .viewExistTime = 10});
    advance(0.1s);
    // This banner's count still reads its full 10 after the first step, unlike the traces' counts.
    EXPECT_EQ(textOf("conPanel/conMultiEndCountDown/lblTime"), "10");
    // The poison's warning takes over at once, with no time played in between.
    fireGlobalEvent(Event::EnterPoisonArea{});
    EXPECT_EQ(warningType(), 3) << "replaced, its countdown gone";
    // Outlasts the ten seconds of the replaced warning. A timer that was not stopped with it would
    // close the new one within this wait.
    advance(10.5s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "the replaced countdown does not close it";
    // The poison's warning has no end of its own inside those 10.5 seconds; leaving the area is
    // what closes it.
    fireGlobalEvent(Event::LeavePoisonArea{});
    advance(0.1s);
    EXPECT_FALSE(isOpen<PeakCompetitionWarningView>());

    int calls = 0;
    // Given without a viewExistTime, so the banner falls back on its own time of three seconds and
    // then calls back.
    peak().openPeakCompetitionWarningView({.warningType = 4, .callBack = [&] { ++calls; }});
    advance(0.1s);
    inspect<PeakCompetitionWarningView>("exposed");
    advance(3s);
    EXPECT_EQ(calls, 1) << "a banner without a display time stays three seconds";
    EXPECT_FALSE(isOpen<PeakCompetitionWarningView>());
}

// The warnings that may come while the battle's start is counted (the poison's change, the poison itself, the
// exposed position) stand clear of the count's title and digit.
TEST_F(PeakCompetitionWindows, AWarningStandsClearOfTheBattlesStartCountdown) {
    enterRoyale(600);
    // Without the countdown on the screen there would be nothing to stand clear of, so its
    // presence is asserted first.
    ASSERT_TRUE(isOpen<PeakCompetitionForeshowView>());
    for (const auto& [type, panel] : {std::pair{1, "conPoisonCircleChangeWarning"},
                                      std::pair{3, "conInDrugClicleWarning"}, std::pair{4, "conPositionExpose"}}) {
        SCOPED_TRACE(type);
        // Each call replaces the warning before it, so the three kinds are measured one at a time
        // against the same countdown.
        peak().openPeakCompetitionWarningView({.warningType = type, .timeCount = 1});
        advance(0.1s);
        const engine::Rect banner = widget(panel).getWorldBoundingBox();
        for (const char* countdown : {"imgTitle", "labTime"}) {
            // The title and the digit are checked apart, because a banner could fit between them
            // and still touch one.
            EXPECT_FALSE(banner.intersects(widget(countdown).getWorldBoundingBox())) << countdown;
        }
    }
    inspect<PeakCompetitionWarningView>("over the start");
}

TEST_F(PeakCompetitionWindows, TheAwardWindowOpensOnTheAskedPageAndItsPreviewsListTheirRewards) {
    constexpr std::int64_t CIRCLE_FAR_OFF = 300;
    changeMap(PREPARE_MAP, PREPARE_POINT);  // whose stage panel opens the award and box windows
    // The page is asked for by the name of its view.
    peak().openPeakCompetitionAwardView("PeakCompetitionMultiCombatAwardView");
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionMultiCombatAwardView>());
    // The number of rows comes from the data, the check after it from the layout: a list can hold
    // four rows and still cut one off.
    EXPECT_EQ(widget<zel::PagedGridView>("pgvRankItemList").getItemCount(), 4) << "a row for each rank band";
    EXPECT_EQ(wholeRowsOf("pgvRankItemList"), 4) << "every band shows whole, under the survival award";
    inspect<PeakCompetitionAwardView>("royale");
    // Closed before the next request, so that the page then shown comes from that request alone.
    peak().closePeakCompetitionAwardView();
    // A name that matches no page is not an error. The window still opens, on the page of the
    // knockout awards.
    peak().openPeakCompetitionAwardView("no such page");
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatAwardView>()) << "an unknown page opens the last tab";
    EXPECT_EQ(wholeRowsOf("pgvRankItemList"), 4) << "every place shows whole";
    inspect<PeakCompetitionAwardView>("knockout");
    peak().closePeakCompetitionAwardView();

    peak().openPeakCompetitionBoxAwardView();
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionBoxAwardView>());
    inspect<PeakCompetitionBoxAwardView>();
    peak().closePeakCompetitionBoxAwardView();

    // The royale's own panel opens the preview of its awards.
    enterRoyale(CIRCLE_FAR_OFF);
    // The opening count is waited out so that it does not lie over the preview. The circle's 300
    // seconds keep its one-minute warning from coming up meanwhile.
    advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    peak().openPeakCompetitionPreviewView();
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionAwardPreviewView>());
    inspect<PeakCompetitionAwardPreviewView>();
}

TEST_F(PeakCompetitionWindows, AwardRowsStandCentredUnderTheirCentredTitles) {
    // Each row's cells, and the caption they stand under.
    const auto offCentre = [this](const std::string& row, const std::string& caption) {
        // The span of the cells that show is measured rather than the list's frame, which can be
        // centred while its few cells stand at one side.
        const engine::Rect cells = RowLook::shownSpanOf(widget(row).getWidgets());
        // An empty span still has a centre, which might happen to lie under the caption and let a
        // row without cells pass.
        EXPECT_FALSE(cells.isEmpty()) << row;
        return std::abs(cells.center().x - textFrameOf(caption).center().x);
    };
    constexpr float MOST_OFF_CENTRE = 1;
    peak().openPeakCompetitionAwardView("PeakCompetitionMultiCombatAwardView");
    advance(0.1s);
    EXPECT_LE(offCentre("lvSurviveAwardItemList", "conSurviveAward/conTitle"), MOST_OFF_CENTRE);
    peak().closePeakCompetitionAwardView();

    // Rank 8 is the last to get the survival award, so this result shows both rows side by side,
    // each under its own caption.
    receive(SC_MELEE1V1_PROMOTION_RESULT{.rank = 8, .kill = 2, .survive_time = 307});
    advance(0.1s);
    EXPECT_LE(offCentre("conSurviveAward/lvSurviveAwardList", "conSurviveAward/survivalCaption"), MOST_OFF_CENTRE);
    EXPECT_LE(offCentre("conSurviveAward/lvRankAwardList", "conSurviveAward/rankCaption"), MOST_OFF_CENTRE);
    // Its ink, not its frame: a full-width "！" leaves its right half blank.
    constexpr float MOST_INK_OFF_CENTRE = 6;
    auto& words = widget("rlblDesc");
    words.editBox().keepsSpace = true;  // so that hiding it to find its ink moves nothing else
    EXPECT_NEAR(PictureLook::drawnArea(game().director(), words).center().x,
                textFrameOf("conSurviveAward/rankCaption").center().x, MOST_INK_OFF_CENTRE)
        << "the result's words stand at the left of a centred window";
    // The first result closes by itself after thirty seconds; the second then opens fresh with the
    // other layout.
    advance(30s);
    // Rank 9 has no survival award, and its rank award stands in a panel of its own.
    receive(SC_MELEE1V1_PROMOTION_RESULT{.rank = 9, .kill = 2, .survive_time = 307});
    advance(0.1s);
    EXPECT_LE(offCentre("conRankAward/lvRankAwardList", "conRankAward/rankCaption"), MOST_OFF_CENTRE);
}

TEST_F(PeakCompetitionWindows, TheDeathPanelEscapesTheKillersNameAndRevivesWhenItsCountRunsOut) {
    enterRoyale();
    // A fixed wait, unlike the waits for the count's end in other tests, so the assertion below
    // confirms that it was long enough.
    advance(6s);  // past the battle's opening count, before which nobody falls
    ASSERT_FALSE(isOpen<PeakCompetitionForeshowView>()) << "the opening count would stand under the death panel";
    // The name is put into rich text, where its tags would take effect. It has to arrive there
    // escaped, so that the player reads the characters themselves.
    peak().openPeakCompetitionRebornView(2, "77", "<b>何瀚</b>");
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionRebornView>());
    EXPECT_THAT(textOf("rlblKilledDesc"), testing::HasSubstr("&lt;b&gt;何瀚&lt;/b&gt;"));
    // Closed before each reopening, so that the next panel is built from the new killer and a
    // fresh count.
    peak().closePeakCompetitionRebornView();
    peak().openPeakCompetitionRebornView(2, "77", "何瀚");
    advance(0.1s);
    EXPECT_EQ(textOf("rlblTips"), "9秒后自动复活");
    inspect<PeakCompetitionRebornView>();
    peak().closePeakCompetitionRebornView();
    // A call that names no killer is a death by the poison circle, and the text says so instead of
    // showing a blank name.
    peak().openPeakCompetitionRebornView(0, "0", "");
    advance(0.1s);
    EXPECT_THAT(textOf("rlblKilledDesc"), testing::HasSubstr("你被毒圈吞噬了"));
}

TEST_F(PeakCompetitionWindows, TheResultShowsTheSurvivalAwardOnlyToTheEightAndClosesAfterThirtySeconds) {
    changeMap(PREPARE_MAP, PREPARE_POINT);  // where the royale's fighters come back to its result
    // 8 and 9 are the two sides of the limit: the last rank with the survival award and the first
    // without it.
    for (const auto& [rank, survives] : {std::pair{8, true}, std::pair{9, false}}) {
        SCOPED_TRACE(rank);
        receive(SC_MELEE1V1_PROMOTION_RESULT{.rank = rank, .kill = 2, .survive_time = 307});
        advance(0.1s);
        ASSERT_TRUE(isOpen<PeakCompetitionMultiCombatResultView>());
        EXPECT_EQ(isVisible("conSurviveAward"), survives);
        // 307 seconds are 5 minutes and 7 seconds, each padded to two digits.
        EXPECT_EQ(textOf("lblSurviveTime"), "05分07秒");
        if (survives) inspect<PeakCompetitionMultiCombatResultView>();
        advance(30s);
        // The window must be gone before the loop goes on, or the second rank would be checked
        // against the first one's result.
        EXPECT_FALSE(isOpen<PeakCompetitionMultiCombatResultView>());
    }
}

TEST_F(PeakCompetitionWindows, EliminationsStackAndLeavingTheRoyaleClosesItsPanels) {
    // Well into the battle, the start's count gone and the circle far from changing; the last notice's count is the
    // trace's (12 left).
    constexpr std::int64_t CIRCLE_CHANGES_IN = 300;
    enterRoyale(CIRCLE_CHANGES_IN);
    // The start's count is waited out here, and the circle's 300 seconds leave room for that
    // without the one-minute warning.
    advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    receive(SC_MELEE1V1_PROMOTION_KNOCKOUT{.player_name = "江景行", .survivor_count = 13});
    receive(SC_MELEE1V1_PROMOTION_KNOCKOUT{.player_name = "温如玉", .survivor_count = 12});
    // Both names came in the same moment, and after half a second both must still be listed: the
    // second is added to the first and does not replace it.
    advance(0.5s);
    EXPECT_EQ(game().ui().findView<PeakCompetitionEliminationView>()->noticeCount(), 2U);
    inspect<PeakCompetitionEliminationView>();
    // Four seconds after the two came, their notices are gone while the view itself is still open,
    // which is why it can be found again here.
    advance(3.5s);
    EXPECT_EQ(game().ui().findView<PeakCompetitionEliminationView>()->noticeCount(), 0U);

    // Leaving the map is what closes the battle's panels; the elimination view goes too, although
    // it has no notice left.
    changeMap(PREPARE_MAP, PREPARE_POINT);
    EXPECT_FALSE(isOpen<PeakCompetitionPoisonCircleView>());
    EXPECT_FALSE(isOpen<PeakCompetitionEliminationView>());
}

TEST_F(PeakCompetitionWindows, TheRankPageAsksForItsAreaAndShowsTheRanking) {
    changeMap(PREPARE_MAP, PREPARE_POINT);
    peak().openPeakCompetitionRankView(1);
    advance(0.1s);
    // The page asks with area 0 at first, before the rank view has told which area is the
    // player's.
    EXPECT_EQ(lastSent<CS_MELEE_1V1_REPORT>().area, 0);
    // The player's area is 1 of 2. Only a report of that area may show his own row, which the end
    // of this test relies on.
    receive(SC_MELEE1V1_RANK_VIEW{.max_area = 2, .my_area = 1, .my_rank = 2, .my_kill = 4, .my_survive_time = 999999});
    // The first two are also in the list of survivors, the player among them, and so get a text
    // for their time instead of a number of seconds. The third and fourth have plain times.
    SC_MELEE1V1_REPORT report{
        .area = 1,
        .rank_list = {{.rank = 1, .player_id = "8", .player_name = "林清歌", .kill_num = 6, .exist_time = 999999},
                      {.rank = 2,
                       .player_id = MainPlayData::get().getPlayerId(),
                       .player_name = MainPlayData::get().playerName,
                       .kill_num = 4,
                       .exist_time = 999999},
                      {.rank = 3, .player_id = "10", .player_name = "沈若溪", .kill_num = 2, .exist_time = 300},
                      {.rank = 4, .player_id = "9", .player_name = "宁远舟", .exist_time = 120}},
        .survive_list = {
            {.player_id = "8", .player_name = "林清歌"},
            {.player_id = MainPlayData::get().getPlayerId(), .player_name = MainPlayData::get().playerName}}};
    // Those who fell earlier, more than the list shows at once.
    int rank = 5;
    for (const char* name : {"苏念瑶", "江景行", "顾长歌", "叶知秋", "陆听风", "白慕云"}) {
        // Ids run from 25 to 30, clear of the fixed ones above, and the times fall from 80 to 30
        // seconds as the rank goes down.
        report.rank_list.push_back(
            {.rank = rank, .player_id = std::to_string(20 + rank), .player_name = name, .exist_time = 130 - rank * 10});
        ++rank;
    }
    receive(report);
    advance(0.1s);
    EXPECT_TRUE(isVisible("conMyRank"));
    EXPECT_EQ(textOf("conMyRank/lblSurviveTime"), "存活到最后");
    EXPECT_FALSE(isVisible("conEmptyRank"));
    auto& ranking = widget<zel::PagedGridView>("pgvRankItemList");
    // Ten rows are more than fit. The scroll bar must be there when the columns are compared with
    // their heads, as it could push them aside.
    ASSERT_TRUE(ranking.showsScrollBar());
    EXPECT_LE(RowLook::furthestFromHeads(widget("heads"), ranking), 1) << "the columns stand under their heads";
    inspect<PeakCompetitionRankView>("royale");
    // The ranking's rows keep their own dark and blue colours, so what lies behind them must be light.
    for (const char* const cell :
         {"pgvRankItemList/0/lblName", "pgvRankItemList/1/lblName", "pgvRankItemList/2/lblSurviveTime"}) {
        EXPECT_GE(contrastOf(cell), READABLE_CONTRAST) << cell;
    }
    click("btnArea");
    expectAreasUnderTheirButton();
    inspect<PeakCompetitionRankView>("royale areas");
    // The list's indices start at 0 and the areas at 1, so row 1 asks for area 2.
    click("conArea/pgvAreaItemList/1");
    EXPECT_EQ(lastSent<CS_MELEE_1V1_REPORT>().area, 2);
    // An empty report of an area that is not the player's: his row goes and the notice for an
    // empty ranking takes the list's place.
    receive(SC_MELEE1V1_REPORT{.area = 2});
    EXPECT_FALSE(isVisible("conMyRank")) << "another area's report";
    EXPECT_TRUE(isVisible("conEmptyRank"));
}

TEST_F(PeakCompetitionWindows, TheKnockoutPageDrawsTheBracketsWinnersAndItsChampion) {
    peak().openPeakCompetitionRankView(2);
    advance(0.1s);
    // Place 2 fits the player's round of 2 in the report below, the lost final.
    receive(SC_MELEE1V1_KNOCKOUT_VIEW{.max_area = 1, .my_area = 1, .my_place = 2});
    SC_MELEE1V1_KNOCKOUT_REPORT report{.area = 1, .progress = 3};
    // Position 1 won it all, 5, the player, reached the final, 3 and 7 won their quarter-finals.
    constexpr int OWN_POSITION = 5;
    // The real player's id and name go into the bracket, so that one slot is recognisably his own.
    const MainPlayData& self = MainPlayData::get();
    const std::array<std::string, 8> bracket{"林清歌",        "沈若溪", "宁远舟", "苏念瑶",
                                             self.playerName, "顾长歌", "叶知秋", "陆听风"};
    for (const auto& [position, round] : {std::pair{1, 1}, {2, 8}, {3, 4}, {4, 8}, {5, 2}, {6, 8}, {7, 4}, {8, 8}}) {
        // Position 5 takes the player's id and, with nth() counting from 1, the fifth name, which
        // is his. The others use their position as id.
        const bool own = position == OWN_POSITION;
        report.list.push_back({.index = position,
                               .round = round,
                               .player_info = {.player_id = own ? self.getPlayerId() : std::to_string(position),
                                               .player_name = nth(bracket, position),
                                               .level = 60}});
    }
    receive(report);
    advance(0.1s);
    EXPECT_EQ(textOf("conChampion/lblChampion"), "林清歌");
    // An entry's round tells how far it came: 8 lost its first match, 4 won one, 2 won two, 1 won
    // the final. So 3 is marked as a quarter-final winner, 2 is not, and 5 is marked for the
    // semi-final as well.
    EXPECT_TRUE(isVisible("conPlayer3/imgFinalEightWin3"));
    EXPECT_FALSE(isVisible("conPlayer2/imgFinalEightWin2"));
    EXPECT_TRUE(isVisible("conPlayer5/imgSemifinalsWin5"));
    // Losing turns a slot grey however far its fighter came, so the finalist is grey in spite of
    // two wins.
    EXPECT_FALSE(widget("conPlayer1/imgBg").isGrayEnabled()) << "the champion is still in";
    EXPECT_TRUE(widget("conPlayer5/imgBg").isGrayEnabled()) << "the finalist is out";
    // The slots are the dark rows of every other list, not white boxes, and their names stay readable on them.
    EXPECT_EQ(widget<zel::Picturebox>("conPlayer1/imgBg").getPictureName(), "panel_row.png");
    for (const char* name : {"conPlayer1/lblName", "conPlayer2/lblName", "conPlayer5/lblName"}) {
        EXPECT_GE(contrastOf(name), READABLE_CONTRAST) << name;
    }
    inspect<PeakCompetitionRankView>("knockout");
    // The bracket's lines run from each side's middle, between its two pairs, to the champion.
    const float middle = (widget("conPlayer2").getScreenCenter().y + widget("conPlayer3").getScreenCenter().y) / 2;
    EXPECT_NEAR(widget("conChampion").getScreenCenter().y, middle, 2);
    EXPECT_NEAR(widget("leftLines").getDerivedRect().right(), widget("conChampion").getDerivedRect().x, 1);
    EXPECT_NEAR(widget("rightLines").getDerivedRect().x, widget("conChampion").getDerivedRect().right(), 1);
    click("btnArea");
    expectAreasUnderTheirButton();
    constexpr float MOST_MARGIN = 16;
    // With max_area 1 the list holds a single row, and its frame has to shrink to that row plus a
    // small margin.
    EXPECT_LE(widget("conArea").getDerivedRect().height,
              widget("conArea/pgvAreaItemList/0").getDerivedRect().height + MOST_MARGIN)
        << "the list of one area is as tall as its row";
    inspect<PeakCompetitionRankView>("knockout areas");
    click("PropPanel");
    // The own place by its text; a place that has none leaves the one shown.
    for (const auto& [place, shown] : {std::pair{2, "亚军"}, std::pair{3, "亚军"}, std::pair{0, "未上榜"}}) {
        // The order of the cases matters: place 3 has no text and is expected to keep the one that
        // place 2 left, while 0 does have a text and replaces it.
        SCOPED_TRACE(place);
        receive(SC_MELEE1V1_KNOCKOUT_VIEW{.max_area = 1, .my_area = 1, .my_place = place});
        // The report is sent again after each new place, so that the page is drawn with the place
        // just given.
        receive(report);
        advance(0.1s);
        EXPECT_EQ(textOf("conMyRank/lblMyRank"), shown);
    }
}

}  // namespace
