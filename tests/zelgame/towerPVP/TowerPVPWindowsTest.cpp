/*
 * Drives the tower's windows as a player would and reads back their texts, visibility and layout.
 * The fixture announces the activity through the hall, moves the player to a tower map and sends
 * his standing there. The tests then send further messages, let time pass and look at the window
 * that should have opened or changed. Time has to be advanced after a message or a click before
 * the windows are read, as they fill and fade over several frames.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "support/InWorld.h"
#include "support/NamePlate.h"
#include "support/RowLook.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"
#include "zelgame/towerPVP/view/TowerPVPTips.h"
#include "zelgame/towerPVP/view/TowerPVPTraceView.h"

namespace {

using namespace std::chrono_literals;

constexpr int FLOOR_MAP = 9213;
constexpr engine::Vec2 ARRIVAL{560, 760};
constexpr int TOWER = 106;

class TowerPVPWindows : public InWorld {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // Announces the tower in the given state. The end lies ten minutes ahead, far beyond the few
    // seconds the tests let pass, so the activity does not run out under them.
    void hallState(int state) {
        receive(SC_ACTIVITY_DATA{.list = {{.id = TOWER, .state = state, .end_time = now() + 600}}});
        // The hall's own notice of the change is not what these tests look at.
        game().ui().close("ActivityNoticeView");
        step();
    }
    // Brings the player in with the steps in this order: the activity runs, the map changes, then
    // his standing arrives. The floor is used as both current and best floor, with no score and a
    // limit of three kills.
    void enterTower(int floor = 3) {
        hallState(1);
        changeMap(FLOOR_MAP, ARRIVAL);
        // A newcomer to the tower works towards the first score award.
        receive(SC_PVPPT_PERSON_INFO{
            .limit_num = 3, .score = 0, .award_state = 1, .cur_floor = floor, .self_max_floor = floor});
        advance(0.2s);
    }
};

TEST_F(TowerPVPWindows, TheEnterButtonFollowsTheHallAndSaysWhyItRefuses) {
    struct Case {
        int state;
        const char* label;
        const char* refusal;
    };
    // Both states give the same label on the button, so only the refusal tells a player whether
    // the activity has yet to begin or is outside its hours.
    for (const auto& [state, label, refusal] :
         {Case{-1, "未开启", "活动尚未开始"}, Case{2, "未开启", "不在活动时间内"}}) {
        SCOPED_TRACE(state);
        hallState(state);
        ASSERT_TRUE(TowerPVPController::get().openEnter(std::nullopt));
        advance(0.1s);
        EXPECT_EQ(textOf("btnEnroll/labEnroll"), label);
        click("btnEnroll");
        step();
        EXPECT_TRUE(showsText(refusal));
        EXPECT_TRUE(sent<CS_PVPPT_ENTER>().empty());
        close<TowerPVPEnterView>();
        // Lets the floating refusal go before the next state is tried.
        advance(3s);
    }
    hallState(1);
    TowerPVPController::get().openEnter(std::nullopt);
    advance(0.1s);
    inspect<TowerPVPEnterView>();
    EXPECT_EQ(textOf("lb_lv"), std::to_string(FuncOpenController::getModel().getFuncOpenLevel(FuncId::PataPVP)))
        << "the level it names is the level at which the tower opens to a player";
    // The award row's six cells each show one of the tower's awards: none is left empty.
    auto& awards = widget<zel::PagedGridView>("wtAward/pgvAwardList");
    // The loop would pass without checking a thing if the grid were empty, so the count is
    // asserted first.
    ASSERT_EQ(awards.getItemCount(), 6);
    for (int cell = 0; cell < awards.getItemCount(); ++cell) {
        const auto shown = awards.getVisitItem(cell);
        // A missing cell or item becomes null here and fails the expectation with its cell number
        // instead of ending the run.
        const auto item = shown ? shown->getDirectChild("propItem") : nullptr;
        EXPECT_TRUE(item && item->isVisible()) << "cell " << cell;
    }
    click("btnEnroll");
    EXPECT_EQ(sent<CS_PVPPT_ENTER>().size(), 1U);
    // Entering closes the window at once, without an answer from the server.
    EXPECT_FALSE(isOpen<TowerPVPEnterView>());
}

TEST_F(TowerPVPWindows, TheTraceShowsTheFloorKillsAndScoreWithPopupsOnlyForRises) {
    enterTower();
    ASSERT_TRUE(isOpen<TowerPVPTraceView>());
    EXPECT_EQ(sent<CS_PVPPT_TOP_INFO>().size(), 1U) << "asked at each opening";
    EXPECT_EQ(textOf("panel/lb_floor1"), "第3层");
    EXPECT_EQ(textOf("panel/droptips"), "本层阵亡将掉落一层");
    EXPECT_FALSE(isVisible("panel/wtPointaward/imgAllgot")) << "before any score award, none is marked as all taken";
    receive(SC_PVPPT_SCORE{.cur_kill_num = 2, .score = 40, .award_state = 1, .cur_floor = 3, .show_ctn = 2});
    advance(0.1s);
    // The two numbers come from different messages: the 2 from this score, the 3 from the limit
    // sent on entering. The score message has to leave the limit as it was.
    EXPECT_EQ(textOf("panel/wtKillprogress/conditionProgress/lb_killnum"), "2/3");
    EXPECT_TRUE(isVisible("panel/wtKillStrike"));
    inspect<TowerPVPTraceView>();
    // The score drops from 40 to 30. The two seconds that follow give a pop-up time to appear and
    // pass, after which the label must hold the new score.
    receive(SC_PVPPT_SCORE{.cur_kill_num = 2, .score = 30, .award_state = 1, .cur_floor = 3});
    advance(2s);
    EXPECT_EQ(textOf("panel/wtMypoint/labMypoint"), "30") << "a fall shows no pop-up";

    // Floor 9 is the top, so the kill progress makes way for the top-floor label. It also beats
    // the best floor of 3, which opens the new-floor tip.
    receive(SC_PVPPT_PERSON_INFO{.limit_num = 3, .score = 30, .cur_floor = 9, .self_max_floor = 9});
    advance(0.1s);
    EXPECT_FALSE(isVisible("panel/wtKillprogress/conditionProgress")) << "no climbing beyond the top";
    EXPECT_TRUE(isVisible("panel/wtKillprogress/lb_topFloor"));
    ASSERT_TRUE(isOpen<TowerPVPNewFloorTipView>());
    EXPECT_EQ(textOf("panel/lb_floor"), "9");
    advance(0.4s);  // its fade-in
    inspect<TowerPVPNewFloorTipView>();
    EXPECT_FALSE(widget("panel").getDerivedRect().intersects(mainPlayerFigure())) << "the tip hides the player";
    TowerPVPController::get().openRankUI();
    // A window with the lower order is drawn beneath, so the tip has to stay under a ranking
    // opened later.
    EXPECT_LT(view<TowerPVPNewFloorTipView>().getOrder(), view<TowerPVPRankView>().getOrder())
        << "the tip stands over the window opened after it, on its rows or its buttons";
}

TEST_F(TowerPVPWindows, TheBoxCountdownCallsItsTipFromTenSeconds) {
    enterTower();
    // The guild line is part of the name plate that the tip must not cover, so it is added before
    // the tip is measured.
    giveMainPlayerAGuildLine();
    // The box is due in 12 seconds. After 1.1 seconds 10.9 are left and the tip must not be there
    // yet; after 2.1 seconds 9.9 are left and it must. The extra tenth keeps the checks off the
    // exact second.
    receive(SC_PVPPT_TOP_INFO{.top_player_id = "0", .box_time = now() + 12, .cur_flog_player_id = "0"});
    advance(1.1s);
    EXPECT_FALSE(isOpen<TowerPVPBoxRefreshView>()) << "eleven seconds left";
    advance(1s);
    EXPECT_TRUE(isOpen<TowerPVPBoxRefreshView>());
    inspect<TowerPVPBoxRefreshView>();
    EXPECT_FALSE(widget("panel").getDerivedRect().intersects(mainPlayerPlate())) << "the tip stands over his plate";
    // By now 13.1 seconds have passed, more than the 12 announced, and the countdown must rest at
    // 00:00 instead of running below it.
    advance(11s);
    click("panel/scTab2/btnTab22");
    EXPECT_EQ(textOf("panel/wt3/lb_boxRefreshTime"), "宝箱刷新：00:00");
}

TEST_F(TowerPVPWindows, TheRankingShowsTheOwnLineAndNoChampionWhileTheFightGoesOn) {
    enterTower();
    TowerPVPController::get().openRankUI();
    advance(0.1s);
    // Opening the ranking sends one request, and the list is filled by the answer received below.
    EXPECT_EQ(sent<CS_PVPPT_LOG>().size(), 1U);
    // The player has only just come in: no score yet, so no place on the list.
    receive(SC_PVPPT_LOG{.rank = 0,
                         .score = 0,
                         .champion_dress = 11000,
                         .champion_fight = 86420,
                         .list = {{.player_name = "萧临渊", .kill = 5, .flag_num = 1, .score = 300},
                                  {.player_name = "苏晚晴", .kill = 2, .score = 120},
                                  {.player_name = "江青崖", .kill = 1, .score = 60}}});
    advance(0.1s);
    EXPECT_EQ(textOf("wtMine/lb_myrank"), "未上榜");
    EXPECT_EQ(widget("pgv1/1/imgbg").getWidth(), widget("pgv1/1").getWidth()) << "the shade covers its row";
    EXPECT_FALSE(isVisible("simgChampionlogo")) << "the fight still runs";
    EXPECT_EQ(textOf("dialogTitle"), "通天塔排行") << "under the title bar of the game's other lists";
    EXPECT_FALSE(isVisible("emptyModel")) << "the leader's figure stands";
    inspect<TowerPVPRankView>();
}

TEST_F(TowerPVPWindows, TheResultShowsTheChampionsBlockOnlyToTheFirst) {
    enterTower();  // where the tower's end finds its fighters
    // The champion's block and lab7 exclude each other, so both ranks are tried. The window is
    // closed at the end of each round so that the next result opens a new one.
    for (const int rank : {1, 2}) {
        receive(SC_PVPPT_RESULT{.score = 500, .rank = rank, .shown_value = 7, .awards = {{.tid = 2060001, .num = 3}}});
        advance(0.1s);
        ASSERT_TRUE(isOpen<TowerPVPResultView>());
        EXPECT_EQ(isVisible("wtChampionReward"), rank == 1);
        EXPECT_EQ(isVisible("lab7"), rank != 1);
        if (rank == 1) inspect<TowerPVPResultView>();
        close<TowerPVPResultView>();
    }

    // Its cells come one a frame, and a window closed half-way stops making them.
    const std::vector<TowerPVPAward> awards{
        {.tid = 2060001, .num = 3}, {.tid = 2050001, .num = 2}, {.tid = 10012, .num = 9}};
    receive(SC_PVPPT_RESULT{.score = 500, .rank = 2, .awards = awards});
    step();
    const auto cells = [this] { return widget<zel::ListView>("awardList").getItems().size(); };
    // After a single frame not all three cells may exist yet; a tenth of a second later they must.
    EXPECT_LT(cells(), awards.size());
    advance(0.1s);
    EXPECT_EQ(cells(), awards.size());
    // This time the window closes while cells are still due. No expectation follows, as the test
    // passes by getting through the remaining time without a failure.
    receive(SC_PVPPT_RESULT{.score = 500, .rank = 2, .awards = awards});
    step();
    close<TowerPVPResultView>();
    advance(0.1s);
}

TEST_F(TowerPVPWindows, TheResultLeavesOutAndLogsAnAwardOfAnUnknownItem) {
    constexpr int UNKNOWN = 999999;
    // The unknown item comes first, so leaving it out must not stop the known one after it from
    // being shown.
    receive(
        SC_PVPPT_RESULT{.score = 500, .rank = 2, .awards = {{.tid = UNKNOWN, .num = 1}, {.tid = 2060001, .num = 3}}});
    advance(0.1s);
    ASSERT_TRUE(isOpen<TowerPVPResultView>());
    EXPECT_EQ(widget<zel::ListView>("awardList").getItems().size(), 1U) << "only the known award";
    const auto warnings = takeWarnings();
    // Other warnings are allowed, as long as one of them contains the item's number.
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& line) {
        return line.find(std::to_string(UNKNOWN)) != std::string::npos;
    })) << "the left-out award is logged";
}

TEST_F(TowerPVPWindows, TheFloorAwardListMarksTheFloorsReached) {
    enterTower(3);
    // Still working towards the first score award, so that no award flies to the bag over the list.
    receive(SC_PVPPT_PERSON_INFO{.limit_num = 3, .score = 0, .award_state = 1, .cur_floor = 3, .self_max_floor = 5});
    // The best floor of 5 now differs from the current floor of 3. The list is asked to begin near
    // the best floor, which brings it close to its end, where a row could be cut off.
    TowerPVPController::get().openLvAwardListUI();
    advance(0.2s);
    ASSERT_TRUE(isOpen<TowerPVPLvAwardList>());
    inspect<TowerPVPLvAwardList>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgv1"))) << "brought to its end, no floor cut";
}

}  // namespace
