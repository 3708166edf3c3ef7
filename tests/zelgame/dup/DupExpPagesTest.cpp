/*
 * Tests the exp dungeon's page, the window that sums up a run, and the guide that leads through
 * both. The day's runs and time come in by a server panel, and from them the page and the window
 * decide whether another run may start. On the page the chosen card, counted from 1, decides which
 * dungeon is asked for; the window asks for the one just finished, and the guide for a dungeon of
 * its own. The result tests build on the page's fixture, since both places read the same panel.
 */
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "support/GuideArrows.h"
#include "support/InGame.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/view/dupView/DupExpView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/dupView/ExpWaves.h"
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

using std::chrono::milliseconds;

// The sample's exp dungeons of the page are 6002 (level 20), 6003 (level 30) and 6004 (level 40); the player is at
// level 30. Two runs a day.
class DupExpPages : public InGame {
protected:
    // The first three stand in the order of the page's cards, so position 2 means MIDDLE. TUTORIAL
    // is what the guide enters, whichever card is chosen.
    static constexpr int LOW = 6002, MIDDLE = 6003, HIGH = 6004, TUTORIAL = 6001;

    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
    }

    // The message's remain_times carries the runs already used, and the page shows total_times
    // less that: 0 used reads as 2 left, and 2 used as 0. The time is in seconds.
    void panel(int used, int secondsLeft) {
        receive(SC_DUP_EXP_PANEL{
            .remain_time = secondsLeft, .remain_times = used, .total_times = 2, .today_exp = 1200, .history_exp = 900});
    }

    DupExpView& page() { return view<DupExpView>(); }
    bool isEnabled(std::string_view path) { return widget(path).isEnabled(); }
    // Lets the page settle after opening, so a test does not read or click it in motion.
    void openPage() {
        open<DupView>(DupDefine::ExpType);
        advance(milliseconds(600));
    }
};

TEST(ExpWaves, TheHighestReachedDungeonIsChosenAndTheRowsStartCentresItsFirstCard) {
    struct Case {
        std::vector<int> levels;
        int level, position;
    };
    // Positions count from 1. Level 30 reaches the second card exactly. Level 10 reaches none and
    // still gets the first. With levels 20, 30 and 30, level 35 reaches all three, and the earlier
    // of the two equal cards wins. Level 99 gets the last.
    for (const auto& [levels, level, position] :
         {Case{{20, 30, 40}, 30, 2}, Case{{20, 30, 40}, 10, 1}, Case{{20, 30, 30}, 35, 2}, Case{{20, 30, 40}, 99, 3}}) {
        EXPECT_EQ(ExpWaves::defaultPosition(levels, level), position) << "level " << level;
    }
    EXPECT_EQ(ExpWaves::centredPage(0, 1), 0);
    EXPECT_EQ(ExpWaves::centredPage(0, 2), 1);
    EXPECT_EQ(ExpWaves::centredPage(1, 2), 2);
}

TEST_F(DupExpPages, TheLobbyOpensOnTheReachedDungeonAndTheArrowsMoveTheChoiceAndItsPreview) {
    panel(0, 1800);
    openPage();
    EXPECT_EQ(page().getSelectedPosition(), 2);
    // The blank cards at both ends stand for no dungeon, which is no missing row.
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{});
    inspect<DupView>("exp");
    // The panel's 1800 seconds are half an hour.
    EXPECT_EQ(textOf("lblTips"), "剩余时间：00:30:00");
    EXPECT_EQ(textOf("rlabFinishedCount"), "剩余挑战次数：<font color='#7fe36b'>2</font>");
    EXPECT_EQ(textOf("rlabTodayExp"), "今日获得经验：<font color='#7fe36b'>1200</font>");
    EXPECT_TRUE(isEnabled("btnChallenge"));
    click("btnChallenge");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, MIDDLE);

    click("rightArrow");
    click("rightArrow");  // still scrolling: ignored
    // The row needs this time to come to rest. An arrow clicked sooner would be ignored, which is
    // why each move below is followed by the same wait.
    advance(milliseconds(800));
    EXPECT_EQ(page().getSelectedPosition(), 3);
    EXPECT_FALSE(isVisible("rightArrow"));
    inspect<DupView>("exp at the last dungeon");
    EXPECT_FALSE(isEnabled("btnChallenge")) << "level 40 is above the player";
    click("btnChallenge");
    EXPECT_TRUE(showsText("该功能40级开启"));
    // The one request is from the MIDDLE click above; the refused click added none.
    EXPECT_EQ(sent<CS_DUP_APPLY>().size(), 1U);

    click("leftArrow");
    advance(milliseconds(800));
    click("leftArrow");
    advance(milliseconds(800));
    EXPECT_EQ(page().getSelectedPosition(), 1);
    EXPECT_FALSE(isVisible("leftArrow"));
    click("btnChallenge");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, LOW);
}

TEST_F(DupExpPages, WithoutRunsOrTimeTheChallengeIsGreyAndRefusedButTimeAloneKeepsItOpen) {
    panel(2, 0);
    openPage();
    EXPECT_FALSE(isEnabled("btnChallenge"));
    // The count also changes colour when it reaches zero, from the one shown above for two runs
    // left.
    EXPECT_EQ(textOf("rlabFinishedCount"), "剩余挑战次数：<font color='#ff5a4d'>0</font>");
    click("btnChallenge");
    EXPECT_TRUE(showsText("今日经验副本的时间和次数都已用完"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());

    // Sixty seconds without a run left are enough to open the challenge again, on the page as it
    // stands.
    panel(2, 60);
    EXPECT_TRUE(isEnabled("btnChallenge"));
    click("btnChallenge");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, MIDDLE);
}

class DupExpResult : public DupExpPages {
protected:
    static constexpr int KILLS = 36;
    /// The run's last trace, then its sum: the kills that earned the experience, and the time.
    void report(int passTime) {
        // The report below gives no kill count, so the window has to take it from this trace,
        // which therefore must come first.
        receive(SC_DUP_EXP_TRACE{.midx = 3, .exp = 5400, .kill_mons = KILLS});
        receive(SC_DUP_EXP_REPORT{.dup_id = MIDDLE, .pass_time = passTime, .total_exp = 5400, .buff_exp = 600});
    }
};

TEST_F(DupExpResult, TheRunsSumShowsItsTimesAndStartsTheSameDungeonAgain) {
    // One of two runs used and no time left: a single run is enough to start again.
    panel(1, 0);
    report(75);
    game().ui().open("DupExpSuccessView");
    step();
    inspect<DupExpSuccessView>();
    EXPECT_EQ(textOf("labNormal"), "5400");
    EXPECT_EQ(textOf("labAdditional"), "600");
    EXPECT_EQ(textOf("blabKill"), std::to_string(KILLS)) << "the kills that earned it";
    // 75 seconds split into 1 minute and 15 seconds.
    EXPECT_TRUE(showsText("本次用时：1分15秒"));
    EXPECT_TRUE(showsText("剩余时间：0分0秒"));
    EXPECT_TRUE(showsText("剩余次数：1"));
    click("btnFight");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, MIDDLE);
    EXPECT_FALSE(isOpen<DupExpSuccessView>());
}

TEST_F(DupExpResult, WithNeitherRunsNorTimeTheNextRunIsRefused) {
    panel(2, 0);
    report(75);
    game().ui().open("DupExpSuccessView");
    step();
    EXPECT_FALSE(isEnabled("btnFight"));
    click("btnFight");
    EXPECT_TRUE(showsText("今日次数已用完"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    // Unlike an accepted click, which closes the window, a refused one leaves it open.
    EXPECT_TRUE(isOpen<DupExpSuccessView>());
}

TEST_F(DupExpResult, TheGuideOpensThePageEntersItsOwnDungeonAndEndsOnTheResultsCloseButton) {
    using GuideDefine::GUIDE_ID::EXP_DUP_OPEN_GUIDE;
    panel(0, 1800);
    GuideController& guide = GuideController::get();
    guide.doGuide(nullptr, EXP_DUP_OPEN_GUIDE, 1);
    advanceUntil([] { return guideArrowPointsAt("btnChallenge"); });
    ASSERT_TRUE(isOpen<DupExpView>());
    // The click lands on the guide's button over the challenge, and the request must name the
    // guide's dungeon instead of the chosen card's.
    click("guideBtn");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, TUTORIAL) << "not the chosen " << MIDDLE;
    // The guide now waits at step 2 for the result window, so the test closes the page and reports
    // a run before opening it.
    ASSERT_TRUE(guide.checkGuideById(EXP_DUP_OPEN_GUIDE, 2));

    game().ui().close("DupView");
    report(75);
    game().ui().open("DupExpSuccessView");
    advanceUntil([] { return guideArrowPointsAt("btnClose"); });
    click("guideBtn");
    advance(milliseconds(100));
    EXPECT_FALSE(isOpen<DupExpSuccessView>());
    // Step 2 is done and no step 3 has begun, which together show that the guide has ended.
    EXPECT_FALSE(guide.checkGuideById(EXP_DUP_OPEN_GUIDE, 2));
    EXPECT_FALSE(guide.checkGuideById(EXP_DUP_OPEN_GUIDE, 3)) << "the guide is over";
}

}  // namespace
