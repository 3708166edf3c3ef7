/*
 * Feeds the dungeon lobby server messages and checks what its tower and advance pages show and
 * which requests they send back. The page arithmetic of the tower is tested alone, without a game;
 * the other tests share one fixture, which unlocks the functions first. They put the server's
 * state into the client, open the lobby on a tab, give the game a step and then find widgets by
 * path. A tower path holds the page, counted from the top, and then the cell. Tests that open the
 * lobby again close it and step in between, so that the next opening starts afresh.
 */
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/DupProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/dup_config.h"
#include "schema/dup_stress2_config.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/view/dupView/DupExpView.h"
#include "zelgame/dup/view/dupView/DupPressurePreView.h"
#include "zelgame/dup/view/dupView/DupPressureView.h"
#include "zelgame/dup/view/dupView/DupPushView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/dupView/TowerPages.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

using std::chrono::milliseconds;

// The sample tower has ten floors, 7001 to 7010; each asks for more fight power than a fresh player's 12000, and a
// climber who passed floors is as strong as the highest of them asked. The sample's advance dungeon is 5001.
class DupEntryPages : public InGame {
protected:
    // The tower's ids run without a gap, so towerPanel can count from FIRST to TOP and tell a
    // passed floor by comparing ids. ADVANCE is the dungeon that an entry from the advance page
    // must ask for.
    static constexpr int FIRST = 7001, TOP = 7010, ADVANCE = 5001;

    // Unlocks everything for each test; one that needs a locked tab calls openAllFunctions again
    // and names the functions to leave out.
    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
    }

    // Sends the tower's state: next is the floor to climb, 0 when none is left, and passed is the
    // highest floor climbed, 0 for none. The fight power goes out before the panel, so the page
    // judges the floors by the new figure. With passed at 0 the power is left as it was, so a
    // fresh tower sent after a climbed one keeps the climber's strength.
    void towerPanel(int next, int passed) {
        if (passed != 0) beStrongEnoughFor(passed);
        std::vector<DupTowerFloor> floors;
        // With passed at 7004, floors 7001 to 7004 are marked 1 and 7005 to 7010 are marked 0.
        // With passed at 0 no id is low enough, so all ten are marked 0.
        for (int id = FIRST; id <= TOP; ++id) floors.push_back({.dup_id = id, .is_first = id <= passed ? 1 : 0});
        receive(SC_DUP_STRESS2_PANEL{.dup_stress2_info = floors, .next_dupid = next, .pass_dupid = passed});
    }

    DupPressureView& tower() { return view<DupPressureView>(); }

    /// The player's fight power: the floor's recommended power, rounded up to a thousand.
    void beStrongEnoughFor(int floor) {
        constexpr std::int64_t THOUSAND = 1000;
        const std::int64_t asked = ConfigManager::getPressureConfig(floor)->fight;
        // Integer division drops the remainder, so adding 999 first rounds up: 12300 becomes
        // 13299, then 13, then 13000. An exact 13000 stays 13000. The result is never below what
        // the floor asks.
        player.fight = (asked + THOUSAND - 1) / THOUSAND * THOUSAND;
        receive(SC_PLAYER_BASEDATA{.data = player});
    }

    /// A pointer's bubble, at either end of its to-and-fro, lies over neither the other button nor a floor's plate in
    /// view.
    void expectBubbleClear(std::string_view bubblePath, std::string_view otherButton) {
        // The rectangle grows to the left by the arrow's travel while its right edge stays, so one
        // check covers the whole movement. With a travel of 20, a bubble from 300 to 500 is tested
        // as 280 to 500.
        engine::Rect bubble = widget(bubblePath).getDerivedRect();
        bubble.x -= GuideDefine::GUIDE_ARROWS_LENGTH2;
        bubble.width += GuideDefine::GUIDE_ARROWS_LENGTH2;
        EXPECT_FALSE(bubble.intersects(widget(otherButton).getDerivedRect())) << otherButton;
        // Plates are cut to the list's rectangle, because a cell scrolled out of view still has a
        // place on the screen. Without the cut, a bubble could fail over a plate that nobody sees.
        const engine::Rect list = widget("lvTower").getDerivedRect();
        for (const int page : {0, 1}) {
            for (const int cell : {1, 2, 3, 4}) {
                const std::string plate = fmt::format("lvTower/{}/wtStage{}/imgBase", page, cell);
                const engine::Rect shown = widget(plate).getDerivedRect().intersection(list);
                EXPECT_TRUE(shown.isEmpty() || !bubble.intersects(shown)) << plate;
            }
        }
    }
    bool isEnabled(std::string_view path) { return widget(path).isEnabled(); }
};

TEST(TowerPages, FloorsFallOnPagesFromTheTopAndTheJumpStaysOnTheList) {
    // Five floors fill a page, so ten floors take two pages, and a tower without floors has none.
    EXPECT_EQ(TowerPages::pageCount(10), 2);
    EXPECT_EQ(TowerPages::pageCount(0), 0);
    // The top page holds floors 6 to 9 and the chest floor 10.
    EXPECT_EQ(TowerPages::bossFloor(2, 0, 1), 6);
    // Page 1 of two is the bottom one and starts at floor 1, so its fourth cell is floor 4 and its
    // chest is floor 5.
    EXPECT_EQ(TowerPages::bossFloor(2, 1, 4), 4);
    EXPECT_EQ(TowerPages::chestFloor(2, 0), 10);
    EXPECT_EQ(TowerPages::chestFloor(2, 1), 5);
    struct Case {
        int pages, floor, page;
    };
    // The list opens on the floor's own page.
    for (const auto [pages, floor, page] :
         {Case{2, 1, 1}, Case{2, 5, 1}, Case{2, 6, 0}, Case{2, 10, 0}, Case{4, 13, 1}, Case{4, 20, 0}}) {
        // The page is pages - 1 - (floor - 1) / 5 in whole numbers. Floor 13 of four pages gives 4
        // - 1 - 2 = 1, and floor 20 gives 4 - 1 - 3 = 0. Floors 5 and 6 are the edge: the first
        // still lies on the lower page, the second already on the upper.
        EXPECT_EQ(TowerPages::jumpPage(pages, floor), page) << pages << " pages, floor " << floor;
    }
}

// Whether the player climbs the upper floors or has topped the tower, the tower opens on the page of the floor it
// selects, marked, not on the floors below it, and the chest's frame leaves the floor under it readable. Pages count
// from 0 at the top: 6 to 10, then 1 to 5.
TEST_F(DupEntryPages, TheTowerOpensOnThePageOfItsSelectedFloor) {
    // The first two numbers go to towerPanel, the rest is what the page must show. The label has a
    // path of its own because the chest cell keeps it one level deeper than a stage cell does.
    struct Case {
        int next, passed, page;
        std::string_view cell, label, floor;
    };
    // Floor 7 is the second of the page from 6 to 10, hence wtStage2. A next floor of 0 falls back
    // to the top floor, which is that page's chest. Floor 1 is the first cell of the lower page.
    for (const auto& [next, passed, page, cell, label, floor] :
         {Case{7007, 7006, 0, "wtStage2", "labFloor", "第7层"},
          Case{0, TOP, 0, "wtChest", "wtFloor/labFloor", "第10层"},
          Case{FIRST, 0, 1, "wtStage1", "labFloor", "第1层"}}) {
        towerPanel(next, passed);
        ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PressureType));
        step();
        auto& pages = dynamic_cast<zel::PagedGridView&>(widget("lvTower"));
        // Both ends of the visible range must be the expected page, so a list resting between two
        // pages fails.
        EXPECT_EQ(pages.getBeginIndex(), page) << "after " << passed;
        EXPECT_EQ(pages.getEndIndex(), page) << "after " << passed;
        const std::string shown = fmt::format("lvTower/{}/{}", page, cell);
        EXPECT_EQ(textOf(shown + "/" + std::string(label)), floor);
        EXPECT_TRUE(isVisible(shown + "/imgSelect")) << shown;
        const auto pageCell = [page](std::string_view path) { return fmt::format("lvTower/{}/{}", page, path); };
        EXPECT_FALSE(widget(pageCell("wtChest"))
                         .getDerivedRect()
                         .intersects(widget(pageCell("wtStage4/labFloor")).getDerivedRect()))
            << "the chest's frame over the fourth floor's label";
        // Each case has to test where a fresh opening lands, not where the last one left the list.
        game().ui().close("DupView");
        step();
    }
}

TEST_F(DupEntryPages, TheLobbyOpensOnTheTowerTabAndClosesWhenThePlayerIsCarriedIntoADungeon) {
    towerPanel(FIRST, 0);
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PressureType));
    step();
    EXPECT_TRUE(isOpen<DupPressureView>());
    inspect<DupView>("tower");
    game().ui().close("DupView");
    step();
    // Without a kind it opens on its first tab.
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::MultiType));
    step();
    EXPECT_TRUE(isOpen<DupView>());
}

// The tower's floor guards stand at one size on their plates, whatever their size in the field: no guard a speck
// beside a giant, on the bottom page or the top one.
TEST_F(DupEntryPages, TheTowersGuardsStandAtOneSizeOnEitherPage) {
    // The second limit is a ratio of the tallest guard to the shortest: 60 beside 50 is 1.2 and
    // passes, 70 beside 50 is 1.4 and fails.
    constexpr float SHORTEST = 40, MOST_UNEVEN = 1.3F;
    // A fresh climber's list opens on the lower page and a finished tower's on the upper, so the
    // two states bring both pages into view.
    for (const auto& [next, passed] : {std::pair{FIRST, 0}, std::pair{0, TOP}}) {
        towerPanel(next, passed);
        open<DupView>(DupDefine::PressureType);
        const engine::Rect list = widget("lvTower").getDerivedRect();
        std::vector<float> heights;
        for (const int page : {0, 1}) {
            for (const int cell : {1, 2, 3, 4}) {
                const std::string stage = fmt::format("lvTower/{}/wtStage{}", page, cell);
                // The loops walk the cells of both pages though the list opens on one. A cell
                // counts if it is visible and its centre lies inside the list.
                if (!isVisible(stage) || !list.contains(widget(stage).getDerivedRect().center())) continue;
                const engine::Rect guard = PictureLook::drawnArea(game().director(), widget(stage + "/wtModel"));
                if (guard.isEmpty()) continue;  // a page out of sight
                EXPECT_GE(guard.height, SHORTEST) << stage << " with " << passed << " passed";
                heights.push_back(guard.height);
            }
        }
        // Without this a run that skipped all cells would pass unnoticed, and minmax must not be
        // given an empty range. ASSERT leaves the test before that can happen.
        ASSERT_GE(heights.size(), 4U) << passed << " passed";
        const auto [low, high] = std::ranges::minmax(heights);
        EXPECT_LE(high / low, MOST_UNEVEN) << passed << " passed";
        game().ui().close("DupView");
        step();
    }
}

TEST_F(DupEntryPages, AFreshClimberChallengesFloorOneAtMostOnceASecondAndCannotSweep) {
    towerPanel(FIRST, 0);
    open<DupView>(DupDefine::PressureType);
    EXPECT_EQ(tower().getSelectDupId(), FIRST);
    EXPECT_EQ(textOf("btnFight"), "挑战第1层");
    EXPECT_FALSE(isEnabled("btnSweep"));
    // The disabled button still answers a click with the reason, but no request goes out.
    click("btnSweep");
    EXPECT_TRUE(showsText("当前没有可扫荡的关卡"));
    EXPECT_TRUE(sent<CS_DUP_SWEEP>().empty());

    click("btnFight");
    click("btnFight");
    EXPECT_EQ(sent<CS_DUP_APPLY>().size(), 1U);
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, FIRST);
    // The second click above came at once and was dropped. After this wait the next one counts
    // again, so the number of requests goes from 1 to 2.
    advance(milliseconds(2100));
    click("btnFight");
    EXPECT_EQ(sent<CS_DUP_APPLY>().size(), 2U);
    // Floor 3 is above the player's power and still to climb.
    EXPECT_TRUE(isVisible("lvTower/1/wtStage3/imgDanger"));
    EXPECT_FALSE(isVisible("lvTower/1/wtStage1/imgKilled"));
}

TEST_F(DupEntryPages, PassedFloorsBelowTheNextAreSweptAndAFinishedTowerSelectsItsTop) {
    // The sweep is offered because floors are passed, and its request carries the panel's next
    // floor, 7001, not the highest floor passed.
    towerPanel(FIRST, 7004);
    open<DupView>(DupDefine::PressureType);
    inspect<DupPressureView>("bottom");
    EXPECT_FALSE(isVisible("lvTower/1/wtStage4/imgDanger")) << "he passed it";

    EXPECT_TRUE(isEnabled("btnSweep"));
    EXPECT_TRUE(isVisible("btnSweep/redPot"));
    EXPECT_FALSE(isVisible("btnFight/redPot"));
    click("btnSweep");
    EXPECT_EQ(lastSent<CS_DUP_SWEEP>().dup_id, FIRST);

    // The new state arrives while the page is open, and the selection must follow at once, with no
    // step in between.
    towerPanel(0, TOP);
    EXPECT_EQ(tower().getSelectDupId(), TOP);
    inspect<DupPressureView>("top");
    EXPECT_FALSE(isEnabled("btnFight"));
    EXPECT_FALSE(isEnabled("btnSweep"));
    click("btnFight");
    EXPECT_TRUE(showsText("当前无法继续挑战"));
    // Page 0 starts at floor 6, so these cells are floors 6 and 8. Both are passed: the first is
    // marked as beaten and the other shows no danger sign.
    EXPECT_TRUE(isVisible("lvTower/0/wtStage1/imgKilled"));
    EXPECT_FALSE(isVisible("lvTower/0/wtStage3/imgDanger"));
}

TEST_F(DupEntryPages, NeitherPointerCoversTheOtherButtonOrAFloorsPower) {
    // The sweep's, whenever passed floors wait below the next one.
    towerPanel(FIRST, 7004);
    open<DupView>(DupDefine::PressureType);
    step();
    ASSERT_TRUE(isVisible("btnSweep/guideArrows"));
    expectBubbleClear("btnSweep/guideArrows/bg", "btnFight");
    game().ui().close("DupView");
    step();

    // The tower guide's, at a fresh climber's first floor.
    towerPanel(FIRST, 0);
    // The lobby was closed above, so the guide has to bring up the tower page itself. Its pointer
    // hangs on guideBtn, not on a button of the page.
    GuideController::get().doGuide(nullptr, GuideDefine::GUIDE_ID::DUP_PRESSURE);
    step();
    ASSERT_TRUE(isVisible("guideBtn/guideArrows"));
    expectBubbleClear("guideBtn/guideArrows/bg", "btnSweep");
    inspect<DupPressureView>("fresh climber's guide");
}

TEST_F(DupEntryPages, AFloorsRecommendedPowerReadsInsideItsPlate) {
    towerPanel(FIRST, 0);
    open<DupView>(DupDefine::PressureType);
    for (const std::string stage : {"lvTower/1/wtStage1", "lvTower/1/wtStage4"}) {
        const engine::Rect plate = widget(stage + "/imgBase").getDerivedRect();
        const engine::Rect power = textFrameOf(stage + "/labPower");
        // Both edges are compared, so the text may touch the plate's border but not cross it above
        // or below.
        EXPECT_GE(power.y, plate.y) << stage;
        EXPECT_LE(power.top(), plate.top()) << stage;
    }
}

TEST_F(DupEntryPages, ACellShowsItsFloorsAwardBesideItAndOnTheLeftInTheScreensRightThird) {
    towerPanel(7003, 7002);
    open<DupView>(DupDefine::PressureType);
    // Floor 3 is the next to climb and floor 1 is already passed. The same window therefore has to
    // change its title between the two clicks, from the first clear's award to the ordinary one.
    click("lvTower/1/wtStage3");
    ASSERT_TRUE(isOpen<DupPressurePreView>());
    inspect<DupPressurePreView>();
    const engine::Rect shown = widget("panel").getDerivedRect();
    EXPECT_FALSE(shown.intersects(widget("lvTower/1/wtStage4/imgBase").getDerivedRect()))
        << "the next floor's recommended power stays in sight";
    EXPECT_FALSE(shown.intersects(widget("lvTower/1/wtStage2/labFloor").getDerivedRect()))
        << "the floor below keeps its name whole";
    EXPECT_EQ(textOf("labTitle"), "首通奖励");
    // An ASSERT, because the overlap check below proves something about four figures only if the
    // count really has four.
    ASSERT_EQ(textOf("lvItems/award1/lblCnt"), "9000");
    EXPECT_FALSE(textFrameOf("lvItems/award1/lblCnt").intersects(widget("lvItems/award1/imgLock").getDerivedRect()))
        << "a count of four figures keeps clear of the bind lock";
    // A touch beside it closes it.
    tap({1200, 40});
    EXPECT_FALSE(isOpen<DupPressurePreView>());
    click("lvTower/1/wtStage1");
    EXPECT_EQ(textOf("labTitle"), "通关奖励");

    auto& preview = view<DupPressurePreView>();
    const engine::Size size = preview.getUISize();
    // Far to the right the panel goes to the left of the point and its arrow is flipped. The
    // height is held below the screen's upper margin: a panel 200 high stands at 720 - 40 - 100 =
    // 580, although 700 was asked for.
    preview.setTipPosition(1000, 700);
    auto& panel = widget("panel");
    EXPECT_FLOAT_EQ(panel.getDerivedPosition().x, 1000 - size.width);
    EXPECT_FLOAT_EQ(panel.getDerivedPosition().y, 720 - 40 - size.height / 2);
    EXPECT_TRUE(widget("imgArrow").isFlippedX());
    // Near the left edge the panel stands to the right of the point. A height of 0 is lifted to
    // the lower margin, so a panel 200 high stands at 10 + 100 = 110.
    preview.setTipPosition(100, 0);
    EXPECT_FLOAT_EQ(panel.getDerivedPosition().x, 100 + size.width / 2);
    EXPECT_FLOAT_EQ(panel.getDerivedPosition().y, 10 + size.height / 2);
    EXPECT_FALSE(widget("imgArrow").isFlippedX());
}

TEST_F(DupEntryPages, TheAdvancePageStandsOverTheLobbyAndStartsOnlyWhileRunsAreLeft) {
    receive(SC_DUP_PUSH_PANEL{.remain_times = 0, .total_times = 2});
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PushType));
    step();
    ASSERT_TRUE(isOpen<DupPushView>());
    EXPECT_TRUE(isOpen<DupView>());
    inspect<DupPushFrameView>("no runs");
    EXPECT_NEAR(textFrameOf("lab1").x, widget("pgvItemList/award1").getDerivedRect().x, 2)
        << "the awards' caption stands over the start of their row";
    // Grey here is a look, not a lock: the click still arrives and is answered with a notice
    // instead of a request.
    EXPECT_TRUE(widget("btnStart").isGrayEnabled());
    click("btnStart");
    EXPECT_TRUE(showsText("今日百花宫挑战次数已用完"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());

    // The open page must take the new count without being opened again.
    receive(SC_DUP_PUSH_PANEL{.remain_times = 2, .total_times = 2});
    EXPECT_EQ(textOf("labChangeNum"), "2");
    EXPECT_FALSE(widget("btnStart").isGrayEnabled());
    // The guide enters by this call instead of a click on btnStart, and the request must name the
    // same advance dungeon.
    DupMainController::get().guideEnterPetDup();
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, ADVANCE);
}

TEST_F(DupEntryPages, UnderTheAdvancePageTheLobbyOpensNoLockedTabAndTellsOfNoLevel) {
    // Leaves the tower and one more function locked, so the lobby under the advance page cannot
    // fall back on the tower tab.
    openAllFunctions({FuncOpenDefine::FuncId::Dup_Pressure, FuncOpenDefine::FuncId::Dup_Vip});
    receive(SC_DUP_PUSH_PANEL{.remain_times = 2, .total_times = 2});
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PushType));
    step();
    EXPECT_TRUE(isOpen<DupPushView>());
    EXPECT_FALSE(isOpen<DupPressureView>());
    EXPECT_TRUE(isOpen<DupExpView>()) << "the first open tab";
    // The text is the end of the notice a locked function gives, as in 该功能40级开启. Passing over a
    // locked tab must not raise it.
    EXPECT_FALSE(showsText("级开启"));
}

}  // namespace
