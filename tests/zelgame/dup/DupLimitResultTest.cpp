/*
 * Checks the result window of the limit stages, which a stage report or a sweep's answer opens.
 * The panel message goes first in each test, because the window compares the reported stage with
 * the furthest passed one to decide whether to offer the next.
 */
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "support/InGame.h"
#include "zelgame/dup/view/resultView/DupLimitSuccessView.h"

namespace {

using namespace std::chrono_literals;

// The sample's limit stages are 8001 to 8008 in the first stage table; 8004 and 8008 are chests, 8008 the last.
class DupLimitResult : public InGame {
protected:
    static constexpr int SECOND = 8002, LAST = 8008;

    void panel(int next, int passed) {
        receive(SC_DUP_LIMIT_PANEL{.next_dupid = next,
                                   .pass_dupid = passed,
                                   .sweep_times = 1,
                                   .total_sweep_times = 2,
                                   .cycle = 1,
                                   .dup_cfg_name = "dup_limit_config"});
    }
    void report(int dupId, std::vector<DupAwardGroup> groups) {
        // The 75 seconds appear in the window as one minute and fifteen.
        receive(SC_DUP_REPORT{.dup_id = dupId, .pass_time = 75, .award_list = std::move(groups)});
        step();
    }
};

TEST_F(DupLimitResult, TheFurthestStageGoesOnToTheNextByItselfAfterTheCountDown) {
    // The reported stage is also the furthest passed, so 8003 can follow.
    panel(8003, SECOND);
    report(SECOND, {{.type = 1, .list = {{.tid = 10012, .num = 500}}}});
    ASSERT_TRUE(isOpen<DupLimitSuccessView>());
    inspect<DupLimitSuccessView>("passed");
    EXPECT_TRUE(isVisible("wtBar1/btnNext"));
    EXPECT_EQ(textOf("labTime"), "01分15秒");
    EXPECT_TRUE(showsText("10秒后"));
    // Just past the ten seconds of the count-down, with no button pressed.
    advance(11.05s);
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, 8003) << "outside a dungeon the next stage is entered";
    EXPECT_FALSE(isOpen<DupLimitSuccessView>());
}

TEST_F(DupLimitResult, TheLastOrAnOlderStageOffersNoNextAndARunWithoutAwardsSaysSo) {
    panel(0, LAST);
    report(LAST, {});
    EXPECT_FALSE(isVisible("wtBar1"));
    EXPECT_TRUE(isVisible("wtBar2"));
    EXPECT_FALSE(isVisible("wtHint"));
    EXPECT_TRUE(showsText("本次没有获得奖励"));
    // The second report needs a window of its own, not the one still showing the first.
    game().ui().close("DupLimitSuccessView");
    step();
    // Stage 8002 lies behind the furthest passed, 8008.
    report(SECOND, {{.type = 1, .list = {{.tid = 10012, .num = 500}}}});
    EXPECT_TRUE(isVisible("wtBar2")) << "an older stage";
}

TEST_F(DupLimitResult, ASweepOffersOnlyTheWayOutWhichCollectsItsAwards) {
    panel(8005, 8004);
    receive(SC_DUP_LIMIT_SWEEP{.award_list = {{.tid = 10012, .num = 900}, {.tid = 10006, .num = 100}}});
    step();
    ASSERT_TRUE(isOpen<DupLimitSuccessView>());
    inspect<DupLimitSuccessView>("sweep");
    EXPECT_FALSE(isVisible("wtHint")) << "a sweep pays no first-clear award";
    EXPECT_FALSE(isVisible("btnNext"));
    EXPECT_FALSE(isVisible("wtBar1/btnRechallange"));
    click("wtBar1/btnExit");
    // The awards are claimed by leaving the window, so the exit has to send this message.
    EXPECT_EQ(sent<CS_DUP_LIMIT_SWEEP_AWARD>().size(), 1U);
}

}  // namespace
