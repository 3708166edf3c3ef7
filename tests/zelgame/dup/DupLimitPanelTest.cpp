/*
 * Drives the window of the limit stages through its buttons and through server messages, and
 * checks what it shows and what it sends. The fixture puts the activity into its running state; a
 * test then sends a panel message with the next and the furthest passed stage and opens the
 * window, which picks its page and chosen stage from them. Further messages change the buttons
 * while the window is open. Many presses are expected to end in a notice or a question, so the
 * messages sent are checked as closely as the texts.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/view/dupView/DupLimitView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace std::chrono_literals;

// The sample's limit stages are 8001 to 8008 in the first stage table, two pages of four; 8004 is a chest, 8008 the
// final boss. The first stage asks for 20500 in cycle 1.
class DupLimitPanel : public InGame {
protected:
    static constexpr int FIRST = 8001, CHEST = 8004, LAST = 8008;
    static constexpr int LADDER_MARK = 70122;
    // In seconds, the unit of the server time it is added to.
    static constexpr std::int64_t HOUR = 3600;

    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
        // Above the 20500 that the first stage asks for, so its fight button carries the red mark.
        MainPlayData::get().fight = 30000;
        cycle(2, 5 * HOUR);
    }
    // Puts the start an hour back and the end the given seconds ahead. In these tests state 2
    // allows fights, 3 locks the buttons while results are settled and 4 closes the window.
    void cycle(int state, std::int64_t endsIn) {
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_CYCLE_ACTIVITY_INFO{.loop = 1, .round = 1, .startTime = now - HOUR, .endTime = now + endsIn});
        receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = 2, .state = state}}});
    }
    // A next of 0 means that no stage is left, a passed of 0 that none is done. A price of 0 makes
    // the sweep free. The rank is 12 in every case, so what the window shows for it depends on the
    // other values.
    void panel(int next, int passed, int sweeps = 1, int gold = 0) {
        receive(SC_DUP_LIMIT_PANEL{.next_dupid = next,
                                   .pass_dupid = passed,
                                   .rank = 12,
                                   .sweep_times = sweeps,
                                   .total_sweep_times = 2,
                                   .cycle = 1,
                                   .sweep_need_gold = gold,
                                   .dup_cfg_name = "dup_limit_config"});
    }
    void openPanel() {
        DupMainController::get().openEnter(DupDefine::LimitType);
        advance(0.6s);
    }
    // Needs the window open: the view is dereferenced unchecked, and the cast throws if it is of
    // another type.
    static DupLimitView& window() { return dynamic_cast<DupLimitView&>(*game().ui().findView("DupLimitView")); }
};

TEST_F(DupLimitPanel, WithNoStagePassedTheFirstIsChosenAndEntered) {
    panel(FIRST, 0, 0);
    openPanel();
    ASSERT_TRUE(isOpen<DupLimitView>());
    inspect<DupLimitView>("first");
    // The fourth slot of this page is the chest, so three slots are measured.
    for (const char* fight : {"slot1/labFight", "slot2/labFight", "slot3/labFight"}) {
        EXPECT_GE(contrastOf(fight), READABLE_CONTRAST) << fight << ": over the ladder's backdrop";
    }
    const auto ring = WidgetEffects::findEffect(&widget("slot1/imgChoose"), LADDER_MARK);
    ASSERT_TRUE(ring) << "the chosen stage's mark";
    EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), *ring, widget("slot1/labFight")), 0)
        << "the ring of the chosen stage runs clear of its fight";
    EXPECT_EQ(window().getSelectedDupId(), FIRST);
    // The panel did send rank 12, but with no stage passed the player is shown as unranked.
    EXPECT_EQ(textOf("labRank"), "未上榜");
    EXPECT_EQ(textOf("labPassed"), "第0层");
    EXPECT_EQ(textOf("btnFight"), "开始闯关");
    EXPECT_TRUE(widget("btnFight").isEnabled());
    EXPECT_TRUE(isVisible("btnFight/redPot")) << "the player's fight reaches the stage's";
    EXPECT_FALSE(isVisible("btnJump"));
    EXPECT_FALSE(isVisible("btn3")) << "nothing to sweep yet";
    // The activity ends in five hours and the time shown runs to one hour before that, which
    // leaves four.
    EXPECT_NE(textOf("labTime").find("4小时"), std::string::npos) << "an hour before the activity's end";
    click("btnFight");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, FIRST);
    EXPECT_FALSE(isOpen<DupLimitView>());
}

TEST_F(DupLimitPanel, AStagesAwardsStandCentredUnderItsCaption) {
    panel(FIRST, 0, 0);
    openPanel();
    const std::string awards = "slot1/firstAwards/award";
    ASSERT_TRUE(isVisible(awards + "1"));
    // The awards are numbered from 1 without gaps, so the first one not visible ends the count.
    int last = 1;
    while (isVisible(awards + std::to_string(last + 1))) ++last;
    const float left = widget(awards + "1").getDerivedRect().x;
    const float right = widget(awards + std::to_string(last)).getDerivedRect().right();
    // Compares the middle of the whole row, from the left edge of the first award to the right
    // edge of the last, with the middle of the slot. One unit is left for rounding.
    EXPECT_NEAR((left + right) / 2, widget("slot1").getDerivedRect().center().x, 1) << last << " awards";
}

// The bosses of the ladder are demon generals of one rank: each stands as tall as the others in its slot, on either
// page, whatever the size of its figure in the field.
TEST_F(DupLimitPanel, TheLaddersBossesStandAtOneSizeOnBothPages) {
    constexpr float SHORTEST = 100, MOST_UNEVEN = 1.3F;
    // With nothing passed the window opens on page 1, where the chest takes the fourth slot. With
    // everything passed it opens on page 2, where all four slots hold bosses.
    for (const auto& [next, passed, bossSlots] : {std::tuple{FIRST, 0, 3}, std::tuple{0, LAST, 4}}) {
        panel(next, passed);
        openPanel();
        std::vector<float> heights;
        for (int slot = 1; slot <= bossSlots; ++slot) {
            const std::string boss = "slot" + std::to_string(slot) + "/bossNode";
            const engine::Rect drawn = PictureLook::drawnArea(game().director(), widget(boss));
            // An undrawn boss would have a height of 0 and spoil the ratio below, so the test
            // stops here.
            ASSERT_FALSE(drawn.isEmpty()) << boss << " of the page with " << next << " next";
            EXPECT_GE(drawn.height, SHORTEST) << boss << " of the page with " << next << " next";
            heights.push_back(drawn.height);
        }
        const auto [low, high] = std::ranges::minmax(heights);
        // With the shortest at 100, the tallest may reach 130.
        EXPECT_LE(high / low, MOST_UNEVEN) << "the page with " << next << " next";
        // The page is picked on opening, so the next round needs a fresh window.
        game().ui().close("DupLimitView");
        advance(0.1s);
    }
}

TEST_F(DupLimitPanel, WithEveryStagePassedTheLastIsRepeatedAfterTheQuestionAndTheJumpStays) {
    // With no next stage the window falls back to the last one, the eighth, which stands on page 2
    // of four stages each.
    panel(0, LAST);
    openPanel();
    EXPECT_EQ(window().getSelectedDupId(), LAST);
    EXPECT_EQ(window().getDrawnPage(), 2);
    inspect<DupLimitView>("top");
    EXPECT_TRUE(isVisible("btnJump"));
    EXPECT_EQ(textOf("btnFight"), "重复挑战");
    EXPECT_EQ(textOf("labRank"), "12");
    click("btnFight");
    EXPECT_TRUE(showsText("再次挑战本关只能获得重复奖励"));
    // The question alone sends nothing; the request goes out with the confirming click.
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, LAST);
}

TEST_F(DupLimitPanel, TheJumpBackBringsTheLadderBackAfterAnArrowsPage) {
    panel(FIRST, 0, 0);
    openPanel();
    // The arrow turns the page but leaves the chosen stage, so the jump has somewhere to return
    // to.
    click("btnRight");
    advance(1s);
    ASSERT_EQ(window().getDrawnPage(), 2);
    click("btnJump");
    advance(1s);
    EXPECT_EQ(window().getDrawnPage(), 1);
    EXPECT_EQ(window().getSelectedDupId(), FIRST);
    // The scroll fades this layer, so an interrupted or replaced one could leave the ladder half
    // transparent.
    EXPECT_FLOAT_EQ(widget("wtOverlay").getAlpha(), 1) << "the ladder is left clear";
    EXPECT_FALSE(isVisible("btnJump"));

    click("btnRight");
    // Short enough to catch the scroll halfway, before it restores the layer.
    advance(0.2s);
    EXPECT_LT(widget("wtOverlay").getAlpha(), 1) << "a later scroll still fades the ladder out";
    advance(1s);
    EXPECT_EQ(window().getDrawnPage(), 2);
    EXPECT_FLOAT_EQ(widget("wtOverlay").getAlpha(), 1);
}

TEST_F(DupLimitPanel, APassedChestCannotBeRepeatedAndAStageBeyondTheNextCannotBeStarted) {
    panel(8005, CHEST);
    openPanel();
    EXPECT_EQ(window().getDrawnPage(), 2);
    // The next stage, 8005, opened page 2, so the window is turned back to the page with the
    // chest.
    window().refreshView(1);
    window().onClickChest();
    // The button does not give the refusal away; it comes with the press.
    EXPECT_EQ(textOf("btnFight"), "重复挑战");
    click("btnFight");
    EXPECT_TRUE(showsText("宝箱关卡不能重复挑战"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());

    window().refreshView(2);
    // The third slot of page 2 is stage 8007, two beyond the next one. Its button is disabled, yet
    // a press still has to explain why.
    click("slot3");
    EXPECT_FALSE(widget("btnFight").isEnabled());
    advance(3s);
    click("btnFight");
    EXPECT_TRUE(showsText("请先通关前面的关卡"));
    advance(3s);
    // Stage 8008 is refused as soon as it is clicked, without the fight button.
    click("slot4");
    EXPECT_TRUE(showsText("通关前面所有关卡后才能挑战第8层"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
}

TEST_F(DupLimitPanel, AGoldSweepNeedsTheGoldAndAFreeOneAsksNothing) {
    panel(8003, 8002, 1, 100);
    // Half of the price of 100, so the sweep must fail before a request goes out.
    MainPlayData::get().gold = 50;
    openPanel();
    EXPECT_EQ(textOf("btn3"), "扫荡至第2层");
    click("btn3");
    EXPECT_TRUE(showsText("元宝不足"));
    EXPECT_TRUE(sent<CS_DUP_LIMIT_SWEEP>().empty());
    // The player still has his 50 gold, but a price of 0 needs neither gold nor a confirmation.
    panel(8003, 8002, 1, 0);
    step();
    click("btn3");
    EXPECT_EQ(sent<CS_DUP_LIMIT_SWEEP>().size(), 1U);
    panel(8003, 8002, 0);
    step();
    EXPECT_FALSE(isVisible("btn3")) << "no sweep left";
}

// The day's first sweep is free and the next costs gold: until the answer, a second tap would pay for a sweep that the
// page still shows as free.
TEST_F(DupLimitPanel, AFreeSweepIsAskedOnceUntilItsAnswerOrRefusal) {
    panel(8003, 8002, 2, 0);
    openPanel();
    click("btn3");
    click("btn3");
    EXPECT_EQ(sent<CS_DUP_LIMIT_SWEEP>().size(), 1U);
    // The refusal names the message it answers, and that is how the window can tell that its sweep
    // was turned down.
    receive(SC_SYS_ERROR{.packet_id = CS_DUP_LIMIT_SWEEP::ID, .text_id = 7418});
    click("btn3");
    EXPECT_EQ(sent<CS_DUP_LIMIT_SWEEP>().size(), 2U) << "the refusal frees it";
    receive(SC_DUP_LIMIT_SWEEP{.award_list = {{.tid = 2050001, .num = 1}}, .sweep_need_gold = 100});
    // The answer opens the result window, which is closed to get back to the ladder's own buttons.
    game().ui().close("DupLimitSuccessView");
    panel(8003, 8002, 1, 100);
    step();
    MainPlayData::get().gold = 500;
    click("btn3");
    // A paid sweep asks first, unlike the free ones above.
    click("btn_sure");
    EXPECT_EQ(sent<CS_DUP_LIMIT_SWEEP>().size(), 3U) << "and so does the answer";
}

TEST_F(DupLimitPanel, ClearingLocksBothButtonsTheEndClosesAndTheLastHourShowsNoTimeLeft) {
    // Half an hour is left, but the time shown ends an hour before the activity does. It would be
    // negative and has to stop at zero.
    cycle(2, HOUR / 2);
    panel(8003, 8002);
    openPanel();
    EXPECT_EQ(textOf("labTime"), "0小时0分0秒");
    cycle(3, HOUR / 2);
    step();
    EXPECT_FALSE(widget("btnFight").isEnabled());
    EXPECT_FALSE(widget("btn3").isEnabled());
    // The locked button still answers a press with the reason.
    click("btnFight");
    EXPECT_TRUE(showsText("活动结算中，无法挑战"));
    cycle(4, HOUR / 2);
    step();
    EXPECT_FALSE(isOpen<DupLimitView>());
}

TEST_F(DupLimitPanel, OpenedBeforeAnyPanelItShowsEmptyCountersAndSendsNothing) {
    openPanel();
    ASSERT_TRUE(isOpen<DupLimitView>());
    EXPECT_EQ(window().getSelectedDupId(), 0);
    EXPECT_EQ(textOf("labRank"), "未上榜");
    EXPECT_FALSE(isVisible("btn3"));
    // The chosen stage is 0 here, and a request for it must not go out.
    click("btnFight");
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
