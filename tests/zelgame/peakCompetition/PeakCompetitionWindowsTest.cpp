#include <array>
#include <string>

#include <gmock/gmock.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/DayWindow.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/bars/ProgressBar.h"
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
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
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
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/model/SceneModelEvents.h"

namespace {

using namespace std::chrono_literals;

constexpr int PREPARE_MAP = 9301;
constexpr int ROYALE_MAP = 9302;
constexpr engine::Vec2 PREPARE_POINT{900, 640};
constexpr engine::Vec2 ROYALE_POINT{2560, 1792};

class PeakCompetitionWindows : public InWorld {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    static PeakCompetitionController& peak() { return PeakCompetitionController::get(); }
    int stagePanel() const { return widget<zel::StateContainer>("scStage").getState(); }
    /// The clocks moved on to a later time of today, so that the counts and the clock on the screen tell one time, and
    /// the hall told of it as its server tells.
    void clockAt(std::chrono::seconds ofDay) {
        constexpr auto LAST_STEPS = 2500ms;  // played, so that the clock on the screen reads the new time
        const std::int64_t to = Time::getZeroTime(now()) + ofDay.count();
        ASSERT_GE(to, now());
        clock.advance(static_cast<double>(to - now()));
        receive(SC_ACTIVITY_DATA{.list = hallStatesNow()});
        advance(LAST_STEPS);
    }
    /// The day's activities by the sample's schedule: those whose time has passed are over, those in their time run.
    static std::vector<HallActivityInfo> hallStatesNow() {
        namespace NoticeState = PlayHallDefine::ActivityNoticeState;
        std::vector<HallActivityInfo> states;
        for (const auto& row : conf(table::activity_all).rows()) {
            if (HallRows::isOpenAllDay(row)) continue;
            const DayWindow window = parseDayWindow(row.open_time);
            const std::int64_t start = HallRows::onServerDay(window.start);
            const std::int64_t end = HallRows::onServerDay(window.end);
            if (now() < start) continue;
            states.push_back({.id = row.id,
                              .state = now() < end ? NoticeState::Start : NoticeState::End,
                              .start_time = start,
                              .end_time = end});
        }
        return states;
    }
    void enterRoyale(std::int64_t circleSeconds = 62) {
        changeMap(ROYALE_MAP, ROYALE_POINT);
        hearRoyale(circleSeconds);
        advance(0.1s);
    }
    /// The battle's state as the server tells it, its circle changing and the battle ending in these many seconds.
    void hearRoyale(std::int64_t circleSeconds, std::int64_t endSeconds = 600, int livesLeft = 2) {
        receive(SC_MELEE1V1_PROMOTION_INFO{.area = 1,
                                           .total_count = 50,
                                           .current_count = 12,
                                           .target_count = 8,
                                           .life_left = livesLeft,
                                           .life_total = 3,
                                           .score_rank = 7,
                                           .kill_count = 3,
                                           .circle_change_time = now() + circleSeconds,
                                           .end_time = now() + endSeconds});
    }
    int warningType() const { return game().ui().findView<PeakCompetitionWarningView>()->getWarningType(); }
    /// The open area list hangs from its button, as wide as it.
    void expectAreasUnderTheirButton() {
        advance(0.5s);  // the pressed button back at its size
        const engine::Rect button = widget("btnArea").getDerivedRect();
        const engine::Rect list = widget("conArea").getDerivedRect();
        constexpr float MOST_GAP = 8;
        EXPECT_LE(list.top(), button.y) << "the list covers its button";
        EXPECT_GE(list.top(), button.y - MOST_GAP) << "the list hangs apart from its button";
        EXPECT_NEAR(list.x, button.x, 1);
        EXPECT_NEAR(list.width, button.width, 1);
    }
    /// The rows of a list that show whole, without scrolling.
    int wholeRowsOf(const std::string& path) {
        auto& list = widget<zel::PagedGridView>(path);
        const engine::Rect view = list.getDerivedRect();
        int whole = 0;
        for (const auto& [index, row] : list.getVisitItems()) {
            const engine::Rect frame = row->getDerivedRect();
            if (view.contains(frame.origin()) && view.contains({frame.right(), frame.top()})) ++whole;
        }
        return whole;
    }
};

TEST_F(PeakCompetitionWindows, TheEntryWindowShowsTheStagePanelAndTheEnterButtonByStageAndJoinFlag) {
    // The competition opens at 21:00 with five minutes of preparation; the battle royale and the first rounds follow.
    constexpr std::chrono::seconds OPENS = 21h, ROYALE = OPENS + 5min;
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
        const auto seen = std::chrono::hh_mm_ss(countsTo - secondsLeft);
        const std::int64_t at = now() + secondsLeft.count();
        receive(SC_MELEE1V1_VIEW{.stage = stage, .can_join = canJoin, .end_time = at, .next_start_time = at});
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
        close<PeakCompetitionEnterView>();
    }
}

TEST_F(PeakCompetitionWindows, TheOverPanelTurnsIntoOpeningSoonAtHalfAnHourAndEnterNeedsAStage) {
    receive(SC_MELEE1V1_VIEW{.stage = 0, .can_join = 1, .next_start_time = now() + 1802});
    peak().openEnter();
    advance(0.1s);
    EXPECT_EQ(stagePanel(), 2);
    advance(1s);
    EXPECT_EQ(stagePanel(), 3) << "the tick that reaches 1800 switches";
    click("btnEnter");
    EXPECT_TRUE(showsText("巅峰竞技尚未开启"));
    EXPECT_TRUE(sent<CS_MELEE_1V1_PROMOTION_ENTER>().empty());

    receive(SC_MELEE1V1_VIEW{.stage = 1, .can_join = 1, .end_time = now() + 300});
    EXPECT_TRUE(game().ui().isOpened("ActivityNoticeView")) << "the hall's notice of the preparing stage";
    game().ui().close("ActivityNoticeView");
    step();
    click("btnEnter");
    EXPECT_EQ(sent<CS_MELEE_1V1_PROMOTION_ENTER>().size(), 1U);
    EXPECT_FALSE(isOpen<PeakCompetitionEnterView>());
}

// The stage's count lowers at its first step too; the opening-soon panel that takes over at half an hour begins its
// count a second on, as a fresh count does; a count that reaches 0 stays there.
TEST_F(PeakCompetitionWindows, TheStageCountLowersAtOnceGoesOnThroughTheSwitchAndStaysAtZero) {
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
        const std::pair<std::chrono::duration<double>, std::int64_t> steps[] = {
            {0.1s, opened}, {1s, aSecondLater}, {1s, twoSecondsLater}};
        for (const auto& [wait, left] : steps) {
            advance(wait);
            EXPECT_EQ(textOf("rlblTime"), lang(textId, Time::getFormatTimes(static_cast<double>(left), true)));
        }
        close<PeakCompetitionEnterView>();
    }
}

// A fight's notice away from the preparation map only takes the player to his fight: it opens no entry window on the
// way, and the end of the competition's sign-up leaves it standing.
TEST_F(PeakCompetitionWindows, AFightsNoticeTakesThePlayerToHisFightAlone) {
    receive(SC_MELEE1V1_STAGE_NOTICE{.stage = 3});
    ASSERT_TRUE(game().ui().isOpened("ActivityNoticeView"));
    receive(SC_MELEE1V1_VIEW{.stage = 4, .can_join = 0, .end_time = now() + 300});
    EXPECT_TRUE(game().ui().isOpened("ActivityNoticeView")) << "the fight's notice is no notice of the sign-up";
    click("btnGo");
    EXPECT_EQ(sent<CS_MELEE_1V1_KNOCKOUT_ENTER>().size(), 1U);
    advance(0.1s);
    EXPECT_FALSE(isOpen<PeakCompetitionEnterView>());
    EXPECT_FALSE(game().ui().isOpened("ActivityNoticeView"));
}

TEST_F(PeakCompetitionWindows, ThePreparationTraceCountsDownAndTheExperienceLandsWithItsRise) {
    changeMap(PREPARE_MAP, PREPARE_POINT);
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_PEACE);
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 1, .exp = 100, .end_time = now() + 90});
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionPrepareTraceView>());
    EXPECT_EQ(textOf("conTrace/rlblTime"), "01:29") << "the first step lowers the count at once";
    receive(SC_MELEE1V1_PREPARE_EXP_UP{.exp = 160});
    EXPECT_EQ(textOf("conTrace/lblExp"), "100") << "the number waits for the icons";
    advance(1s);
    EXPECT_EQ(textOf("conTrace/lblExp"), "160");
    EXPECT_EQ(textOf("conTrace/lblAddExp"), "+60");
    inspect<PeakCompetitionPrepareTraceView>();

    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .exp = 200, .end_time = now() + 7, .status = 1, .can_challenge = 1});
    advance(0.1s);
    EXPECT_FALSE(isOpen<PeakCompetitionPrepareTraceView>()) << "the stage trace takes the slot";
    ASSERT_TRUE(isOpen<PeakCompetitionStageTraceView>());
    EXPECT_EQ(textOf("conTrace/rlblCurrentStage"), "八强赛准备");
    EXPECT_EQ(textOf("conTrace/rlblNextStage"), "八强赛");
    EXPECT_FALSE(isVisible("conTrace/btnBoxAward")) << "only for those out of the knockout";
    receive(SC_MELEE1V1_VIEW{.stage = 3, .can_join = 1, .end_time = now() + 7});
    advance(1s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "five seconds before the match";
    EXPECT_EQ(warningType(), 8);
    inspect<PeakCompetitionStageTraceView>();

    // Out of the knockout, the row holds a third button, and all three stay inside the panel.
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .exp = 200, .end_time = now() + 7, .status = 0});
    step();
    ASSERT_TRUE(isVisible("conTrace/btnBoxAward"));
    const engine::Rect panel = widget("conTrace").getDerivedRect();
    for (const char* button : {"conTrace/btnRank", "conTrace/btnBoxAward", "conTrace/btnCombatAward"}) {
        EXPECT_GE(widget(button).getDerivedRect().x, panel.x) << button;
        EXPECT_LE(widget(button).getDerivedRect().right(), panel.right()) << button;
    }
}

// A stage whose end has come leaves the time as the panel last showed it.
TEST_F(PeakCompetitionWindows, AStageTraceOpenedAtItsEndLeavesItsTime) {
    changeMap(PREPARE_MAP, PREPARE_POINT);
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .end_time = now() + 3, .status = 1});
    advance(0.1s);
    ASSERT_EQ(textOf("conTrace/lblTime"), "00:02");
    receive(SC_MELEE1V1_PREPARE_INFO{.stage = 3, .end_time = now(), .status = 1});
    advance(1.1s);
    EXPECT_EQ(textOf("conTrace/lblTime"), "00:02");
}

TEST_F(PeakCompetitionWindows, TheRoyaleTraceJoinsItsCountsAndWarnsAtTheMinuteAndTheTenSeconds) {
    enterRoyale();
    ASSERT_TRUE(isOpen<PeakCompetitionMultiCombatTraceView>());
    ASSERT_TRUE(isOpen<PeakCompetitionPoisonCircleView>());
    inspect<PeakCompetitionPoisonCircleView>();
    ASSERT_TRUE(isOpen<PeakCompetitionForeshowView>()) << "the battle begins";
    inspect<PeakCompetitionForeshowView>();
    EXPECT_EQ(textOf("conTrace/lblPlayerLeftCnt"), "12/50") << "players left of all, as a share";
    EXPECT_EQ(textOf("conTrace/lblLifeLeftCnt"), "2/3");
    EXPECT_FALSE(isOpen<PeakCompetitionWarningView>());
    advance(1s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "sixty seconds before the circle changes";
    EXPECT_EQ(warningType(), 1);
    inspect<PeakCompetitionMultiCombatTraceView>();

    receive(SC_MELEE1V1_PROMOTION_INFO_UP{.key = 3, .value = 5});
    EXPECT_EQ(textOf("conTrace/lblAddKillCount"), "+2");
    receive(SC_MELEE1V1_KILL_CONT{.kill_num = 3, .count_down = 10});
    EXPECT_TRUE(isVisible("conTrace/conStrike"));
    step();
    // Even with its streak shown, the panel leaves the stick below it free for the thumb.
    EXPECT_GE(widget("conTrace").getDerivedRect().y, widget("btnJoystick").getDerivedRect().top());
    advance(11s);
    EXPECT_FALSE(isVisible("conTrace/conStrike")) << "the streak drains in its ten seconds";
}

TEST_F(PeakCompetitionWindows, ThePoisonLineCountsTheSecondsAfterThisOneAndThenSaysItShrinks) {
    enterRoyale(3);
    ASSERT_TRUE(isOpen<PeakCompetitionPoisonCircleView>());
    EXPECT_EQ(textOf("lblPoisonCircleState"), lang(text::PeakShrinkIn, "00:02"));
    advance(1s);
    EXPECT_EQ(textOf("lblPoisonCircleState"), lang(text::PeakShrinkIn, "00:01"));
    advance(2s);
    EXPECT_EQ(textOf("lblPoisonCircleState"), lang(text::PeakShrinking));
}

TEST_F(PeakCompetitionWindows, TheStartDigitsShowASecondEachAndTheWindowGoesAfterTheLast) {
    int ends = 0;
    peak().openPeakCompetitionBeginCountDownView({.cd = 2, .callBack = [&] { ++ends; }});
    const auto digit = [this] { return widget<zel::Picturebox>("imgCountDown").getPictureName(); };
    EXPECT_EQ(digit(), "img_countdownnum2.png");
    advance(0.5s);
    EXPECT_EQ(digit(), "img_countdownnum2.png");
    advance(1s);
    EXPECT_EQ(digit(), "img_countdownnum1.png");
    EXPECT_TRUE(isOpen<PeakCompetitionBeginCountDownView>());
    advance(1s);
    EXPECT_FALSE(isOpen<PeakCompetitionBeginCountDownView>());
    EXPECT_EQ(ends, 1);
    advance(3s);
    EXPECT_EQ(ends, 1);
}

TEST_F(PeakCompetitionWindows, ANewWarningReplacesTheShownOneAndLeavingThePoisonClosesAny) {
    enterRoyale(600);
    peak().openPeakCompetitionWarningView({.warningType = 5, .viewExistTime = 10});
    advance(0.1s);
    EXPECT_EQ(textOf("conPanel/conMultiEndCountDown/lblTime"), "10");
    fireGlobalEvent(Event::EnterPoisonArea{});
    EXPECT_EQ(warningType(), 3) << "replaced, its countdown gone";
    advance(10.5s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "the replaced countdown does not close it";
    fireGlobalEvent(Event::LeavePoisonArea{});
    advance(0.1s);
    EXPECT_FALSE(isOpen<PeakCompetitionWarningView>());

    int calls = 0;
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
    ASSERT_TRUE(isOpen<PeakCompetitionForeshowView>());
    for (const auto& [type, panel] : {std::pair{1, "conPoisonCircleChangeWarning"},
                                      std::pair{3, "conInDrugClicleWarning"}, std::pair{4, "conPositionExpose"}}) {
        SCOPED_TRACE(type);
        peak().openPeakCompetitionWarningView({.warningType = type, .timeCount = 1});
        advance(0.1s);
        const engine::Rect banner = widget(panel).getWorldBoundingBox();
        for (const char* countdown : {"imgTitle", "labTime"}) {
            EXPECT_FALSE(banner.intersects(widget(countdown).getWorldBoundingBox())) << countdown;
        }
    }
    inspect<PeakCompetitionWarningView>("over the start");
}

TEST_F(PeakCompetitionWindows, TheAwardWindowOpensOnTheAskedPageAndItsPreviewsListTheirRewards) {
    peak().openPeakCompetitionAwardView("PeakCompetitionMultiCombatAwardView");
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionMultiCombatAwardView>());
    EXPECT_EQ(widget<zel::PagedGridView>("pgvRankItemList").getItemCount(), 4) << "a row for each rank band";
    EXPECT_EQ(wholeRowsOf("pgvRankItemList"), 4) << "every band shows whole, under the survival award";
    inspect<PeakCompetitionAwardView>("royale");
    peak().closePeakCompetitionAwardView();
    peak().openPeakCompetitionAwardView("no such page");
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatAwardView>()) << "an unknown page opens the last tab";
    EXPECT_EQ(wholeRowsOf("pgvRankItemList"), 4) << "every place shows whole";
    inspect<PeakCompetitionAwardView>("knockout");
    peak().closePeakCompetitionAwardView();

    peak().openPeakCompetitionPreviewView();
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionAwardPreviewView>());
    inspect<PeakCompetitionAwardPreviewView>();
    peak().closePeakCompetitionPreviewView();
    peak().openPeakCompetitionBoxAwardView();
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionBoxAwardView>());
    inspect<PeakCompetitionBoxAwardView>();
}

TEST_F(PeakCompetitionWindows, AwardRowsStandCentredUnderTheirCentredTitles) {
    // Each row's cells, and the caption they stand under.
    const auto offCentre = [this](const std::string& row, const std::string& caption) {
        const engine::Rect cells = RowLook::shownSpanOf(widget(row).getWidgets());
        EXPECT_FALSE(cells.isEmpty()) << row;
        return std::abs(cells.center().x - textFrameOf(caption).center().x);
    };
    constexpr float MOST_OFF_CENTRE = 1;
    peak().openPeakCompetitionAwardView("PeakCompetitionMultiCombatAwardView");
    advance(0.1s);
    EXPECT_LE(offCentre("lvSurviveAwardItemList", "conSurviveAward/conTitle"), MOST_OFF_CENTRE);
    peak().closePeakCompetitionAwardView();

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
    advance(30s);
    receive(SC_MELEE1V1_PROMOTION_RESULT{.rank = 9, .kill = 2, .survive_time = 307});
    advance(0.1s);
    EXPECT_LE(offCentre("conRankAward/lvRankAwardList", "conRankAward/rankCaption"), MOST_OFF_CENTRE);
}

TEST_F(PeakCompetitionWindows, TheDeathPanelEscapesTheKillersNameAndRevivesWhenItsCountRunsOut) {
    enterRoyale();
    peak().openPeakCompetitionRebornView(2, "77", "<b>何瀚</b>");
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionRebornView>());
    EXPECT_THAT(textOf("rlblKilledDesc"), testing::HasSubstr("&lt;b&gt;何瀚&lt;/b&gt;"));
    peak().closePeakCompetitionRebornView();
    peak().openPeakCompetitionRebornView(2, "77", "何瀚");
    advance(0.1s);
    EXPECT_EQ(textOf("rlblTips"), "9秒后自动复活");
    inspect<PeakCompetitionRebornView>();
    peak().closePeakCompetitionRebornView();
    peak().openPeakCompetitionRebornView(0, "0", "");
    advance(0.1s);
    EXPECT_THAT(textOf("rlblKilledDesc"), testing::HasSubstr("你被毒圈吞噬了"));
}

TEST_F(PeakCompetitionWindows, TheResultShowsTheSurvivalAwardOnlyToTheEightAndClosesAfterThirtySeconds) {
    for (const auto& [rank, survives] : {std::pair{8, true}, std::pair{9, false}}) {
        SCOPED_TRACE(rank);
        receive(SC_MELEE1V1_PROMOTION_RESULT{.rank = rank, .kill = 2, .survive_time = 307});
        advance(0.1s);
        ASSERT_TRUE(isOpen<PeakCompetitionMultiCombatResultView>());
        EXPECT_EQ(isVisible("conSurviveAward"), survives);
        EXPECT_EQ(textOf("lblSurviveTime"), "05分07秒");
        if (survives) inspect<PeakCompetitionMultiCombatResultView>();
        advance(30s);
        EXPECT_FALSE(isOpen<PeakCompetitionMultiCombatResultView>());
    }
}

TEST_F(PeakCompetitionWindows, EliminationsStackAndLeavingTheRoyaleClosesItsPanels) {
    // Well into the battle, the start's count gone and the circle far from changing; the last notice's count is the
    // trace's (12 left).
    constexpr std::int64_t CIRCLE_CHANGES_IN = 300;
    enterRoyale(CIRCLE_CHANGES_IN);
    advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    receive(SC_MELEE1V1_PROMOTION_KNOCKOUT{.player_name = "江景行", .survivor_count = 13});
    receive(SC_MELEE1V1_PROMOTION_KNOCKOUT{.player_name = "温如玉", .survivor_count = 12});
    advance(0.5s);
    EXPECT_EQ(game().ui().findView<PeakCompetitionEliminationView>()->noticeCount(), 2U);
    inspect<PeakCompetitionEliminationView>();
    advance(3.5s);
    EXPECT_EQ(game().ui().findView<PeakCompetitionEliminationView>()->noticeCount(), 0U);

    changeMap(PREPARE_MAP, PREPARE_POINT);
    EXPECT_FALSE(isOpen<PeakCompetitionPoisonCircleView>());
    EXPECT_FALSE(isOpen<PeakCompetitionEliminationView>());
}

TEST_F(PeakCompetitionWindows, TheRankPageAsksForItsAreaAndShowsTheRanking) {
    changeMap(PREPARE_MAP, PREPARE_POINT);
    peak().openPeakCompetitionRankView(1);
    advance(0.1s);
    EXPECT_EQ(lastSent<CS_MELEE_1V1_REPORT>().area, 0);
    receive(SC_MELEE1V1_RANK_VIEW{.max_area = 2, .my_area = 1, .my_rank = 2, .my_kill = 4, .my_survive_time = 999999});
    receive(SC_MELEE1V1_REPORT{
        .area = 1,
        .rank_list = {{.rank = 1, .player_id = "8", .player_name = "林清歌", .kill_num = 6, .exist_time = 999999},
                      {.rank = 2,
                       .player_id = MainPlayData::get().getPlayerId(),
                       .player_name = MainPlayData::get().playerName,
                       .kill_num = 4,
                       .exist_time = 999999},
                      {.rank = 3, .player_id = "10", .player_name = "沈若溪", .kill_num = 2, .exist_time = 300},
                      {.rank = 4, .player_id = "9", .player_name = "宁远舟", .exist_time = 120}},
        .survive_list = {{.player_id = "8", .player_name = "林清歌"}}});
    advance(0.1s);
    EXPECT_TRUE(isVisible("conMyRank"));
    EXPECT_EQ(textOf("conMyRank/lblSurviveTime"), "存活到最后");
    EXPECT_FALSE(isVisible("conEmptyRank"));
    inspect<PeakCompetitionRankView>("royale");
    // The ranking's rows keep their own dark and blue colours, so what lies behind them must be light.
    for (const char* const cell :
         {"pgvRankItemList/0/lblName", "pgvRankItemList/1/lblName", "pgvRankItemList/2/lblSurviveTime"}) {
        EXPECT_GE(contrastOf(cell), READABLE_CONTRAST) << cell;
    }
    click("btnArea");
    expectAreasUnderTheirButton();
    inspect<PeakCompetitionRankView>("royale areas");
    click("conArea/pgvAreaItemList/1");
    EXPECT_EQ(lastSent<CS_MELEE_1V1_REPORT>().area, 2);
    receive(SC_MELEE1V1_REPORT{.area = 2});
    EXPECT_FALSE(isVisible("conMyRank")) << "another area's report";
    EXPECT_TRUE(isVisible("conEmptyRank"));
}

TEST_F(PeakCompetitionWindows, TheKnockoutPageDrawsTheBracketsWinnersAndItsChampion) {
    peak().openPeakCompetitionRankView(2);
    advance(0.1s);
    receive(SC_MELEE1V1_KNOCKOUT_VIEW{.max_area = 1, .my_area = 1, .my_place = 2});
    SC_MELEE1V1_KNOCKOUT_REPORT report{.area = 1, .progress = 3};
    // Position 1 won it all, 5, the player, reached the final, 3 and 7 won their quarter-finals.
    constexpr int OWN_POSITION = 5;
    const MainPlayData& self = MainPlayData::get();
    const std::array<std::string, 8> bracket{"林清歌",        "沈若溪", "宁远舟", "苏念瑶",
                                             self.playerName, "顾长歌", "叶知秋", "陆听风"};
    for (const auto& [position, round] : {std::pair{1, 1}, {2, 8}, {3, 4}, {4, 8}, {5, 2}, {6, 8}, {7, 4}, {8, 8}}) {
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
    EXPECT_TRUE(isVisible("conPlayer3/imgFinalEightWin3"));
    EXPECT_FALSE(isVisible("conPlayer2/imgFinalEightWin2"));
    EXPECT_TRUE(isVisible("conPlayer5/imgSemifinalsWin5"));
    EXPECT_FALSE(widget("conPlayer1/imgBg").isGrayEnabled()) << "the champion is still in";
    EXPECT_TRUE(widget("conPlayer5/imgBg").isGrayEnabled()) << "the finalist is out";
    // The slots are the dark rows of every other list, not white boxes, and their names stay readable on them.
    EXPECT_EQ(widget<zel::Picturebox>("conPlayer1/imgBg").getPictureName(), "panel_row.png");
    for (const char* name : {"conPlayer1/lblName", "conPlayer2/lblName", "conPlayer5/lblName"}) {
        EXPECT_GE(contrastOf(name), READABLE_CONTRAST) << name;
    }
    inspect<PeakCompetitionRankView>("knockout");
    click("btnArea");
    expectAreasUnderTheirButton();
    constexpr float MOST_MARGIN = 16;
    EXPECT_LE(widget("conArea").getDerivedRect().height,
              widget("conArea/pgvAreaItemList/0").getDerivedRect().height + MOST_MARGIN)
        << "the list of one area is as tall as its row";
    inspect<PeakCompetitionRankView>("knockout areas");
    click("PropPanel");
    // The own place by its text; a place that has none leaves the one shown.
    for (const auto& [place, shown] : {std::pair{2, "亚军"}, std::pair{3, "亚军"}, std::pair{0, "未上榜"}}) {
        SCOPED_TRACE(place);
        receive(SC_MELEE1V1_KNOCKOUT_VIEW{.max_area = 1, .my_area = 1, .my_place = place});
        receive(report);
        advance(0.1s);
        EXPECT_EQ(textOf("conMyRank/lblMyRank"), shown);
    }
}

}  // namespace

namespace {

class PeakCompetitionKnockout : public PeakCompetitionWindows {
protected:
    static constexpr const char* OPPONENT = "77";
    static constexpr int OPPONENT_AVATAR = 1002;

    void startMatch(std::int64_t ownHp = 80, int countDown = 0) {
        // In the ring, whose map hides the HUD's corners.
        constexpr int RING_MAP = 9303;
        changeMap(RING_MAP, {640, 480});
        const MainPlayData& self = MainPlayData::get();
        const std::string own = self.getPlayerId();
        // The opponent stands across the ring.
        MapPlayerRecord opponent = playerRecord(OPPONENT, {840, 480});
        opponent.level = 80;
        opponent.avatar = OPPONENT_AVATAR;
        see(opponent);
        receive(SC_MELEE1V1_KNOCKOUT_INFO{.fighter_a = {.player_id = OPPONENT,
                                                        .player_name = opponent.name.value_or(""),
                                                        .avatar = OPPONENT_AVATAR,
                                                        .level = 80,
                                                        .fight = 20260,
                                                        .hp = 100,
                                                        .max_hp = 100},
                                          .fighter_b = {.player_id = own,
                                                        .player_name = self.playerName,
                                                        .avatar = 1001,
                                                        .level = 80,
                                                        .fight = self.getFight(),
                                                        .hp = ownHp,
                                                        .max_hp = 100},
                                          .pet_a = {.pet_id = "0", .player_id = OPPONENT},
                                          .pet_b = {.pet_id = "p1",
                                                    .player_id = own,
                                                    .pet_name = "青鸾",
                                                    .color = 3,
                                                    .dress = 4100,
                                                    .fight = 3400,
                                                    .level = 40,
                                                    .hp = 50,
                                                    .max_hp = 50},
                                          .pet_a_join = 0,
                                          .pet_b_join = 1,
                                          .end_time = now() + 7,
                                          .count_down = countDown});
        advance(0.1s);
    }
    double barOf(const std::string& path) const { return widget<zel::ProgressBar>(path).getValue(); }
};

TEST_F(PeakCompetitionKnockout, TheMainPlayerStandsLeftAndTheShadowFollowsTheBarAfterAHit) {
    startMatch();
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatBattleView>());
    EXPECT_EQ(textOf("conPlayer1/lblName"), MainPlayData::get().playerName);
    EXPECT_FALSE(isVisible("conPet2")) << "the opponent fights without a pet";
    EXPECT_EQ(textOf("lblBattleTime"), "00：06");
    inspect<PeakCompetitionSingleCombatBattleView>();

    receive(SC_MELEE1V1_KNOCKOUT_HP_UP{.player_id = MainPlayData::get().getPlayerId(), .hp = 50, .max_hp = 100});
    step();
    EXPECT_EQ(barOf("conPlayer1/pbShadow"), 80) << "the shadow marks the old share while the bar moves";
    advance(1s);
    EXPECT_EQ(barOf("conPlayer1/pbHp"), 50);
    EXPECT_FALSE(isVisible("conPlayer1/pbShadow")) << "it has followed and hides";

    receive(SC_MELEE1V1_PET_HP_UP{.pet_id = "p1", .hp = 0, .max_hp = 50});
    EXPECT_TRUE(isVisible("conPet1/lblDeath"));
    advance(1s);
    ASSERT_TRUE(isOpen<PeakCompetitionWarningView>()) << "five seconds before the end";
    EXPECT_EQ(warningType(), 9);
}

TEST_F(PeakCompetitionKnockout, AFighterBackInARunningFightIsNotToldAgainThatItBegins) {
    startMatch();
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatBattleView>());
    EXPECT_FALSE(showsText(lang(text::PeakKnockoutStrike)));
}

TEST_F(PeakCompetitionKnockout, AMatchCountsInAndAKnockOutPlaysBeforeItsResult) {
    startMatch(80, 3);
    ASSERT_TRUE(isOpen<PeakCompetitionBeginCountDownView>());
    inspect<PeakCompetitionBeginCountDownView>();
    advance(4s);
    EXPECT_FALSE(isOpen<PeakCompetitionBeginCountDownView>()) << "three digits, one a second";

    receive(SC_MELEE1V1_KNOCKOUT_RESULT{.result = 1, .place = 2, .knock_out = 1});
    advance(0.1s);
    ASSERT_TRUE(isOpen<PeakCompetitionSingleCombatKoView>());
    EXPECT_FALSE(isOpen<PeakCompetitionSingleCombatSuccessView>());
    inspect<PeakCompetitionSingleCombatKoView>();
    advanceUntil([this] { return isOpen<PeakCompetitionSingleCombatSuccessView>(); });
    EXPECT_FALSE(isOpen<PeakCompetitionSingleCombatKoView>());
}

TEST_F(PeakCompetitionKnockout, AResultShowsTheLevelFoughtAndItsAwardAndLeavesAfterThirtySeconds) {
    struct Case {
        int result, place, state;
        bool hasAward;
    };
    for (const auto& [result, place, state, hasAward] :
         {Case{1, 1, 2, true}, Case{1, 4, 0, false}, Case{2, 2, 2, true}, Case{2, 8, 0, true}}) {
        SCOPED_TRACE(testing::Message() << result << "/" << place);
        clearSent();
        receive(SC_MELEE1V1_KNOCKOUT_RESULT{.result = result, .place = place});
        advance(0.1s);
        EXPECT_EQ(widget<zel::StateContainer>("conPanel/conState").getState(), state);
        EXPECT_EQ(isVisible("conPanel/lvAwardItemList"), hasAward);
        if (place == 8) inspect<PeakCompetitionSingleCombatFailView>();
        advance(30s);
        EXPECT_EQ(sent<CS_MELEE_1V1_EXIT>().size(), 1U) << "the window confirms by itself";
    }
}

// Each banner alone, over the place and the moment at which its caller raises it, so that the panels beside it count
// what it says: the circle's minute and ten seconds, the poison, the battle's last ten seconds and a fighter out of
// lives on the royale's field, the boxes and the match's start on the preparation map, the match's end in the ring.
TEST_F(PeakCompetitionKnockout, EachWarningTypeShowsItsOwnPanelAloneWithItsNumber) {
    constexpr std::array PANELS{"conPoisonCircleChangeWarning/conMinute",
                                "conPoisonCircleChangeWarning/conSecond",
                                "conInDrugClicleWarning",
                                "conPositionExpose",
                                "conMultiEndCountDown",
                                "conDeathCountDown",
                                "conBoxRefresh",
                                "conBeginCountDown",
                                "conSingleEndCountDown"};
    enum class Place { ROYALE, PREPARATION, RING };
    struct Case {
        PeakWarningRecord record;
        const char* number;
        Place place;
        std::int64_t circleIn, endIn;
        int livesLeft;
        const char* traceShows;
    };
    const auto warning = [](int type, int timeCount, int existTime) {
        return PeakWarningRecord{.warningType = type, .timeCount = timeCount, .viewExistTime = existTime};
    };
    using enum Place;
    enterRoyale(600);
    // After the battle's start has been counted. A circle's count lowers at once as it is told, the battle's with its
    // next step; the last circle holds until the battle's end.
    advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    for (const auto& [record, number, place, circleIn, endIn, livesLeft, traceShows] :
         {Case{warning(1, 1, 3), "conMinute/lblMinute", ROYALE, 62, 361, 2, "毒圈变化：01:00"},
          Case{warning(2, 10, 3), "conSecond/lblSecone", ROYALE, 12, 311, 2, "毒圈变化：00:10"},
          Case{warning(3, 0, 3), "", ROYALE, 120, 250, 2, ""}, Case{warning(4, 0, 3), "", ROYALE, 90, 220, 2, ""},
          Case{warning(6, 0, 5), "conDeathCountDown/lblTime", ROYALE, 60, 190, 0, ""},
          Case{warning(5, 0, 10), "conMultiEndCountDown/lblTime", ROYALE, 12, 11, 2, "00:10"},
          Case{warning(7, 2, 3), "", PREPARATION, 0, 60, 0, ""},
          Case{warning(8, 0, 5), "conBeginCountDown/lblTime", PREPARATION, 0, 6, 0, "00:05"},
          Case{warning(9, 0, 5), "conSingleEndCountDown/lblTime", RING, 0, 0, 0, "00：05"}}) {
        const int type = record.warningType;
        SCOPED_TRACE(type);
        if (place == ROYALE) {
            hearRoyale(circleIn, endIn, livesLeft);
            advance(1s);  // the trace's next step takes the new times
            EXPECT_EQ(textOf("conTrace/lblActTime"), Time::getMSByTime(static_cast<double>(endIn - 1)));
        } else if (place == PREPARATION) {
            if (!isOpen<PeakCompetitionPrepareTraceView>() && !isOpen<PeakCompetitionStageTraceView>()) {
                changeMap(PREPARE_MAP, PREPARE_POINT);
            }
            // The boxes come in the first stage's waiting; the match's start at a knockout stage's end.
            receive(SC_MELEE1V1_PREPARE_INFO{
                .stage = type == 7 ? 1 : 3, .exp = 200, .end_time = now() + endIn, .status = type == 7 ? 0 : 1});
        } else {
            startMatch();
            advance(1s);  // five seconds left of the fight
        }
        if (type == 3) fireGlobalEvent(Event::EnterPoisonArea{});
        peak().openPeakCompetitionWarningView(record);
        advance(0.1s);
        for (std::size_t index = 0; index < PANELS.size(); ++index) {
            EXPECT_EQ(isVisible(fmt::format("conPanel/{}", PANELS.at(index))), index + 1 == std::size_t(type))
                << PANELS.at(index);
        }
        if (*number != 0) {
            EXPECT_EQ(textOf(number), std::to_string(type <= 2 ? record.timeCount : *record.viewExistTime));
        }
        EXPECT_EQ(isVisible("imgBlack"), type == 6) << "the death count-down darkens the screen";
        if (type == 6) {
            EXPECT_GE(widget("imgBlack").getWidth(), zel::WidgetManager::get().getRootWidget()->getWidth())
                << "all of it";
        }
        if (*traceShows != 0) {
            const std::string shown = type <= 2
                                          ? widget<zel::RichLabel>("conTrace/rlblPoisonCircleCondition").getPlainText()
                                      : type == 5 ? textOf("conTrace/lblActTime")
                                      : type == 8 ? textOf("conTrace/lblTime")
                                                  : textOf("lblBattleTime");
            EXPECT_EQ(shown, traceShows) << "the count beside the banner";
        }
        // The chosen target's health stays in sight, as do the fighters' corners in the ring.
        const engine::Rect banner = widget("conPanel").getDerivedRect();
        const auto hud = game().ui().getOpenedUI<HudTopCenterView>();
        if (const auto target = hud ? hud->shownTargetPanel() : nullptr) {
            EXPECT_FALSE(banner.intersects(target->getDerivedRect())) << "the banner over the target's panel";
        } else {
            EXPECT_NE(place, RING) << "a fight's warnings come with the opponent chosen";
        }
        if (place == RING) {
            for (const char* corner : {"conPlayer1", "conPlayer2"})
                EXPECT_FALSE(banner.intersects(widget(corner).getDerivedRect())) << corner;
        }
        inspect<PeakCompetitionWarningView>(fmt::format("type-{}", type));
        if (type == 3) fireGlobalEvent(Event::LeavePoisonArea{});
    }
}

// A fighter goes back to the preparation map between the battle royale and his knockout matches: there, as on any
// entry, the activity buttons are folded away behind their toggle, so that the banners at the top's middle cover none.
TEST_F(PeakCompetitionKnockout, BackFromAFightThePreparationMapKeepsTheActivityButtonsFolded) {
    const auto backToPreparation = [this] {
        changeMap(PREPARE_MAP, PREPARE_POINT);
        advance(1s);
        EXPECT_FALSE(isVisible("btns")) << "the activity buttons";
        EXPECT_TRUE(isVisible("btnHide")) << "their toggle";
    };
    changeMap(PREPARE_MAP, PREPARE_POINT);
    advance(1s);
    EXPECT_FALSE(isVisible("btns")) << "on the first entry";
    enterRoyale();
    advance(1s);
    {
        SCOPED_TRACE("from the battle royale");
        backToPreparation();
    }
    startMatch();
    advance(1s);
    {
        SCOPED_TRACE("from a match");
        backToPreparation();
    }
}

}  // namespace
