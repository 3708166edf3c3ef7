/*
 * Checks the windows around a field boss: the result of the fight, the countdown tip before a
 * wave, and the previews of rank and drop awards. The result opens by itself when the server's
 * report arrives, while the tip and the previews are opened through the boss controller. After
 * each opening the game takes a step before the widgets are read. The tests run on the nest's map
 * with the player in place, so the tip can be measured against his name plate.
 */
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "support/InGame.h"
#include "support/NamePlate.h"
#include "support/RowLook.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/dup/view/resultView/ExtraterritorialBossWindows.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"

namespace {

using namespace std::chrono_literals;

// The sample's field bosses: dungeon 10001 is difficulty 1 of four; each difficulty pays five personal ranks and
// three guild ranks. Its report pays the boss's drops: experience, copper and a pet book.
// They show in the boss's nest.
class DupExtraterritorialWindows : public InGame {
protected:
    static constexpr int BOSS_DUNGEON = 10001;
    static constexpr int NEST = 9102;
    static constexpr engine::Vec2 ENTRY{300, 480};

    DupExtraterritorialWindows() { startAt(NEST, ENTRY); }

    // The awards are the same in each report; the outcome and the ranks depend on the params
    // alone, which may be empty.
    void report(std::vector<DupParamEntry> params) {
        receive(SC_DUP_REPORT{.dup_id = BOSS_DUNGEON,
                              .award_list = {{.type = 1,
                                              .list = {{.tid = 10006, .num = 5000},
                                                       {.tid = 10012, .num = 1000},
                                                       {.tid = 2060001, .num = 1}}}},
                              .params_list = std::move(params)});
        step();
    }
    static DupExtraterritorialBossController& boss() { return DupExtraterritorialBossController::get(); }
};

TEST_F(DupExtraterritorialWindows, TheResultTellsTheOutcomeAndTheRanksAndAReportWithoutThemIsALoss) {
    // Key 1 is the guild's rank, key 2 the player's own, and key 3 the outcome, where 1 is a win.
    report({{.key = 1, .value = 2}, {.key = 2, .value = 7}, {.key = 3, .value = 1}});
    ASSERT_TRUE(isOpen<DupExtraterritorialBossResultView>());
    inspect<DupExtraterritorialBossResultView>("won");
    EXPECT_TRUE(isVisible("wtWin"));
    EXPECT_TRUE(showsText("简单"));
    EXPECT_EQ(textOf("labGuildRank"), "2");
    EXPECT_EQ(textOf("labMyRank"), "7");
    click("btnConfirm");

    // Without the keys nothing is carried over from the first report: both ranks read as none and
    // the fight as lost.
    report({});
    EXPECT_TRUE(isVisible("wtLose"));
    EXPECT_EQ(textOf("labGuildRank"), "无");
    EXPECT_EQ(textOf("labMyRank"), "无");
}

TEST_F(DupExtraterritorialWindows, AWaveTipCountsDownOnceAndASecondOneIsNotShown) {
    giveMainPlayerAGuildLine();
    boss().openWaveCountDownView({.tipsType = 1, .timeCount = 5, .waveIndex = 2});
    step();
    inspect<DupExtraterritorialBossTipsView>("wave");
    EXPECT_FALSE(widget("panel").getDerivedRect().intersects(mainPlayerPlate())) << "the tip stands over his plate";
    EXPECT_EQ(textOf("wtWave/labTime"), "5");
    boss().openWaveCountDownView({.tipsType = 2, .timeCount = 9});
    // Just over a second passes, so the tip falls from 5 to 4. Had the second call replaced it,
    // the countdown would start from 9.
    advance(1.05s);
    EXPECT_EQ(textOf("wtWave/labTime"), "4") << "the running tip is left as it is";
    // That makes 5.05 seconds in all, past the tip's 5, and it closes without a click.
    advance(4s);
    EXPECT_FALSE(isOpen<DupExtraterritorialBossTipsView>());
}

TEST_F(DupExtraterritorialWindows, TheRankAwardsGiveEachRankItsAwardsAndLowerRanksNoGuildAward) {
    boss().openRankAwardPreviewView(ExtraterritorialWarController::getModel().getBossDifficulty(BOSS_DUNGEON));
    step();
    inspect<DupExtraterritorialBossRankAwardView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("lvRank"))) << "no edge of a fifth rank";
    EXPECT_TRUE(isVisible("lvRank/0/imgRank"));
    // Rows count from 0, so row 3 is the fourth rank. Row 2, the third, is the last with a guild
    // award.
    EXPECT_EQ(textOf("lvRank/3/labRank"), "第4名");
    EXPECT_TRUE(isVisible("lvRank/2/lvGuild"));
    EXPECT_FALSE(isVisible("lvRank/3/lvGuild/1")) << "three guild ranks only";

    // The drops are offered before the final boss's wave, the ranks during it: the two never stand together.
    boss().closeRankAwardPreviewView();
    boss().openDropAwardPreviewView(1);
    step();
    inspect<DupExtraterritorialBossDropAwardView>();
    EXPECT_NEAR(textFrameOf("labDesc").x, widget("lvAward/award1").getDerivedRect().x, 2)
        << "the caption stands over the start of the awards";
    // An unknown dungeon falls back to difficulty 1 instead of failing, so a result of 1 does not
    // prove that the id belongs to a field boss.
    EXPECT_EQ(ExtraterritorialWarController::getModel().getBossDifficulty(99), 1) << "no field boss's dungeon";
}

}  // namespace
