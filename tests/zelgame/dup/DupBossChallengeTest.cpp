/*
 * Plays the boss challenge page, its result window and the boss family's award window in a running
 * game. Messages go in through receive, buttons are clicked, time is advanced, and then the
 * widgets and the requests sent are checked. DupBossChallenge provides the day's panel and the
 * page, and DupBossChallengeResult adds the report of a finished run. DupBossFamilyAward stands
 * apart, with its own floor and its own message of drops. The tests feed the panel before they
 * open the page or report a run, because the challenges left decide whether a start is let
 * through.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/ScrollView.h"
#include "protocol/DupProtocol.h"
#include "support/GuideArrows.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/view/dupView/DupStressView.h"
#include "zelgame/dup/view/resultView/DupBossFamilyAwardView.h"
#include "zelgame/dup/view/resultView/DupStressSuccessView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/worldBoss/view/WorldBossView.h"

namespace {

using namespace std::chrono_literals;

/// Room between a companion's assist award and the run's awards under it, so that it does not read as one of them.
constexpr float ASSIST_AWARD_APART = 8;

// The sample's boss challenges, by boss level: 1001 (33), 1009 (60), 1002 (70), 1010 (80), 1003 (90), 1011 (100) and
// on to level 190. The player is at level 30.
class DupBossChallenge : public InGame {
protected:
    static constexpr int FIRST = 1001, LEVEL_100 = 1011;

    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
    }
    /// The day's challenges left, and the stars of the first boss when the player has cleared it.
    void panel(int left, int firstStars = 3) {
        SC_DUP_STRESS_PANEL panel{.remain_times = left, .total_times = 3};
        // Zero stars leave the list empty, and the page takes a boss missing from it as not
        // cleared. So panel(3, 0) names no boss, while panel(2) names 1001 with three stars.
        if (firstStars > 0) panel.dup_stress_info.push_back({.dup_id = FIRST, .star = firstStars});
        receive(panel);
    }
    void openPage() {
        BossFamilyController::get().openEnter();
        advance(100ms);
    }
    /// The boss window's tabs name the page so.
    static DupStressView& page() { return dynamic_cast<DupStressView&>(*game().ui().findView("StressDupView")); }
    static bool isPageOpen() { return static_cast<bool>(game().ui().findView("StressDupView")); }
};

TEST_F(DupBossChallenge, TheBossWindowOpensOnTheChallengesWhichStartAtTheReachedBoss) {
    panel(3, 0);  // below every boss, none cleared yet
    openPage();
    ASSERT_TRUE(isOpen<BossFamilyMainView>());
    inspect<BossFamilyMainView>("challenges");
    EXPECT_EQ(page().getCentredDupId(), FIRST) << "below every boss: the first";
    EXPECT_EQ(textOf("labChallengeCount"), "剩余挑战次数：<font color='#7fe36b'>3</font>");
    EXPECT_FALSE(isVisible("dupChapterPage/1/spbStars")) << "not cleared";
    // The player is at level 30 and the first boss asks for 33, so the click is answered with a
    // message and no request leaves.
    click("btnStart");
    EXPECT_TRUE(showsText("33级可以挑战"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());

    MainPlayData::get().level = 35;  // grown past the first boss, and cleared it
    panel(2);
    EXPECT_TRUE(isVisible("dupChapterPage/1/spbStars"));
    EXPECT_FALSE(isVisible("dupChapterPage/2/spbStars")) << "not in the panel's list";
    // With two of three left the label shows both numbers, where it showed a bare 3 with all three
    // left.
    EXPECT_EQ(textOf("labChallengeCount"), "剩余挑战次数：<font color='#7fe36b'>2/3</font>");
    game().ui().close<BossFamilyMainView>();
    // The close gets a step of its own before the page is opened again. The reopened page then
    // picks its centre from level 100, which reaches the boss of exactly that level.
    step();
    MainPlayData::get().level = 100;
    openPage();
    EXPECT_EQ(page().getCentredDupId(), LEVEL_100);
    click("btnStart");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, LEVEL_100);
}

// Every card's boss looks a boss: as tall as the others for its card's size, whether a slime or a winged king in the
// field, and clear of the level line above it.
TEST_F(DupBossChallenge, TheCardsBossesStandAtOneSizeUnderTheirLevelLine) {
    // Side cards may be drawn smaller than the centred one, so boss heights are divided by the
    // card's scale before they are compared. A card drawn 264 high has scale 264 / 330 = 0.8, and
    // a boss 72 high on it counts as 90, above SHORTEST.
    constexpr float CARD_HEIGHT = 330, SHORTEST = 80, MOST_UNEVEN = 1.3F;
    panel(3);
    openPage();
    const engine::Rect carousel = widget("dupChapterPage").getDerivedRect();
    std::vector<float> heights;
    // Cards are numbered from 1, and the first number without a visible card ends the loop.
    for (int card = 1; isVisible("dupChapterPage/" + std::to_string(card)); ++card) {
        const std::string path = "dupChapterPage/" + std::to_string(card);
        const engine::Rect whole = widget(path).getDerivedRect();
        if (whole.x < carousel.x || whole.right() > carousel.right()) continue;  // cut by the carousel's edge
        const float cardScale = widget(path).getDerivedRect().height / CARD_HEIGHT;
        const engine::Rect boss = PictureLook::drawnArea(game().director(), widget(path + "/monsterNode"));
        if (!whole.contains(boss.center())) continue;  // a card whose boss is not made yet
        EXPECT_LE(boss.top(), widget(path + "/labLevelLimit").getDerivedRect().y) << path << ": over its level line";
        heights.push_back(boss.height / cardScale);
        EXPECT_GE(heights.back(), SHORTEST) << path;
    }
    // One card alone would give a ratio of 1 and pass whatever its size, and minmax may not be
    // given an empty range.
    ASSERT_GE(heights.size(), 2U);
    const auto [low, high] = std::ranges::minmax(heights);
    // Heights of 90 and 110 give about 1.22 and pass; 80 and 110 give 1.375 and fail.
    EXPECT_LE(high / low, MOST_UNEVEN);
}

TEST_F(DupBossChallenge, WithoutChallengesTheStartIsRefusedBeforeAnyLevelCheckAndTheWorldBossTabTurnsThePage) {
    panel(0);
    // At level 100 the centred boss is within reach, so only the spent count can refuse the start.
    MainPlayData::get().level = 100;
    openPage();
    click("btnStart");
    EXPECT_TRUE(showsText("今日次数已用完"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    click("lvTabs/3");
    EXPECT_TRUE(isOpen<WorldBossView>());
}

class DupBossChallengeResult : public DupBossChallenge {
protected:
    void report(int stars, std::vector<DupAwardGroup> groups) {
        // The result's stars travel in pass_time: report(4, ...) makes the star bar end at 4.
        // Among the groups, type 1 holds the run's own awards and type 3 the companion's assist.
        receive(SC_DUP_RESULT_AWARD{.dup_id = FIRST, .pass_time = stars, .award_list = std::move(groups)});
        step();
    }
};

TEST_F(DupBossChallengeResult, TheStarsFillAndTheWindowGoesAfterTenSeconds) {
    panel(2);
    report(4, {{.type = 1, .list = {{.tid = 10006, .num = 900}, {.tid = 10012, .num = 300}}}});
    ASSERT_TRUE(isOpen<DupStressSuccessView>());
    // The stars fill over time, so their value is read only after two seconds, well before the
    // window's ten are up.
    advance(2s);
    EXPECT_DOUBLE_EQ(widget<zel::StarBar>("wt2/spbStar").getValue(), 4);
    inspect<DupStressSuccessView>("plain");
    EXPECT_FALSE(isVisible("wtPetAssist"));
    // Fighting again applies for the dungeon just reported and closes the window, which leaves
    // room for the second report.
    click("btnFight");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, FIRST);
    EXPECT_FALSE(isOpen<DupStressSuccessView>());

    report(2, {{.type = 1, .list = {{.tid = 10006, .num = 900}}}});
    advance(10.1s);
    EXPECT_FALSE(isOpen<DupStressSuccessView>());
}

TEST_F(DupBossChallengeResult, ACompanionsAssistStandsAboveAndNoChallengesLeftGreysTheFight) {
    panel(0);
    report(5, {{.type = 1, .list = {{.tid = 10006, .num = 900}}}, {.type = 3, .list = {{.tid = 10012, .num = 50}}}});
    advance(2s);  // the stars fill
    inspect<DupStressSuccessView>("assist");
    EXPECT_TRUE(isVisible("wtPetAssist"));
    // y is a rectangle's lower edge and top() its upper one, with y growing upward, so the
    // difference is the free gap between icon and award. An icon starting at 300 over an award
    // ending at 290 leaves 10, enough for the 8 asked.
    EXPECT_GE(widget("wtPetAssist/imgIcon").getDerivedRect().y -
                  widget("wtPetAssist/pgAwardList/award1").getDerivedRect().top(),
              ASSIST_AWARD_APART)
        << "the assist award stands apart from the awards below it";
    EXPECT_FALSE(isVisible("awardNode"));
    EXPECT_FALSE(widget("btnFight").isEnabled());
    // The greyed button still takes the click and answers it with a message, but sends no request.
    click("btnFight");
    EXPECT_TRUE(showsText("今日挑战次数已用完"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
}

TEST_F(DupBossChallengeResult, TheGuideEntersItsFirstBossAndEndsOnTheResultsClose) {
    using GuideDefine::GUIDE_ID::PRIVATE_BOSS_GUIDE;
    panel(3);
    GuideController& guide = GuideController::get();
    guide.doGuide(nullptr, PRIVATE_BOSS_GUIDE, 1);
    // The arrow comes up some time after the guide starts, so the test waits for it before it
    // clicks guideBtn, which acts on the button pointed at.
    advanceUntil([] { return guideArrowPointsAt("btnStart"); });
    click("guideBtn");
    // The level is still 30, yet the guided start for the level 33 boss goes out, unlike the plain
    // start in the first test.
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, FIRST);
    game().ui().close<BossFamilyMainView>();
    report(3, {{.type = 1, .list = {{.tid = 10006, .num = 900}}}});
    advanceUntil([] { return guideArrowPointsAt("btnClose"); });
    click("guideBtn");
    advance(100ms);
    EXPECT_FALSE(isOpen<DupStressSuccessView>());
    // The guide no longer stands at step 3 once the result has been closed through it.
    EXPECT_FALSE(guide.checkGuideById(PRIVATE_BOSS_GUIDE, 3));
}

}  // namespace

namespace {

// On the boss family's first floor, whose trace opens the window.
class DupBossFamilyAward : public InGame {
protected:
    static constexpr int GUIDE_BOSS = 600004;
    static constexpr int FLOOR = 5312;
    static constexpr engine::Vec2 ENTRY{1400, 400};

    // GoogleTest builds the fixture before it calls SetUp, so the floor and entry point are
    // already set when the base's SetUp runs.
    DupBossFamilyAward() { startAt(FLOOR, ENTRY); }

    // Each message replaces the drops of the one before: after six items, a message with one
    // leaves a single item in the row.
    void drops(std::vector<RewardRecord> items) {
        receive(
            SC_BSFAMILY_INFOS{.list = {{.tid = GUIDE_BOSS, .state = 0}}, .award_list = {{.type = 1, .list = items}}});
    }
};

TEST_F(DupBossFamilyAward, NothingWonShowsItsMarkAndSixDropsScrollSideways) {
    drops({});
    game().ui().open("DupBossFamilyAwardView");
    step();
    EXPECT_TRUE(isVisible("wtNothing"));
    EXPECT_FALSE(isVisible("lvBoss/0"));
    game().ui().close("DupBossFamilyAwardView");
    step();

    const std::vector<RewardRecord> six{{.tid = 10012, .num = 3000}, {.tid = 2060001, .num = 2},
                                        {.tid = 2050001, .num = 1},  {.tid = 2030001, .num = 5},
                                        {.tid = 10006, .num = 9000}, {.tid = 35010002, .num = 1}};
    drops(six);
    game().ui().open("DupBossFamilyAwardView");
    step();
    inspect<DupBossFamilyAwardView>("six");
    EXPECT_FALSE(isVisible("wtNothing"));
    EXPECT_TRUE(widget<zel::ScrollView>("lvBoss/0/lvGift").isScrollEnabled()) << "more than four";
    drops({{.tid = 10012, .num = 100}});
    // The open window takes up new drops on this event, so the test fires it after the message.
    // One item then fits the row and scrolling goes off.
    fireGlobalEvent(Event::UpdateAllKillBossAward{});
    step();
    EXPECT_FALSE(widget<zel::ScrollView>("lvBoss/0/lvGift").isScrollEnabled());
}

TEST_F(DupBossFamilyAward, ClosingItAtTheGuidesAwardStepMovesTheGuideOn) {
    using GuideDefine::GUIDE_ID::BOSS_FAMILY;
    drops({{.tid = 10012, .num = 100}});
    GuideController::get().setGuideState(true);
    // Step 5 is the award step. Closing the window there moves the guide to 6, and the guide stays
    // running.
    GuideController::get().setCurGuideStep(BOSS_FAMILY, 5);
    game().ui().open("DupBossFamilyAwardView");
    step();
    click("btnClose");
    advance(100ms);
    EXPECT_TRUE(GuideController::get().checkGuideById(BOSS_FAMILY, 6)) << "the guide goes on to the way out";
    EXPECT_TRUE(GuideController::get().getGuideState());

    // Closed again at another step, it leaves the guide where it stands.
    game().ui().open("DupBossFamilyAwardView");
    step();
    click("btnClose");
    advance(100ms);
    EXPECT_TRUE(GuideController::get().checkGuideById(BOSS_FAMILY, 6));
}

}  // namespace
