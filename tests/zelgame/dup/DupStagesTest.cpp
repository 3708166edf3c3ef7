/*
 * Checks the rules behind the dungeon kinds' lobbies, mostly on the models and controllers instead
 * of on drawn panels. Server messages fill the value objects that the one DupModel holds by kind,
 * and the tests read back stars, sweeps, awards and red dots from them. A red dot joins several
 * sources, among them the panel's counts, the player's power or level, the open functions and
 * whether the page has been looked at. State lasts from message to message within a test, so later
 * checks often build on earlier ones.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "protocol/DupProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/dup_config.h"
#include "schema/dup_limit_config.h"
#include "schema/dup_stress2_config.h"
#include "support/InGame.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupLimitTables.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/dup/subcontroller/DupExpController.h"
#include "zelgame/dup/subcontroller/DupLimitController.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/dup/subcontroller/DupStressController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace {

using namespace DupDefine;

class DupStages : public InGame {
protected:
    static constexpr int STONE = 2030001;
    /// Of a better colour than copper.
    static constexpr int REFINED_STONE = 2030002;

    static DupModel& model() { return DupMainController::getModel(); }
    // Dereferenced unchecked, here and in the two below, so the class must be the one the model
    // holds for that kind.
    static DupStressVo& stress() { return *model().getDupVoAs<DupStressVo>(StressType); }
    static DupPressureVo& tower() { return *model().getDupVoAs<DupPressureVo>(PressureType); }
    static DupLimitVo& limit() { return *model().getDupVoAs<DupLimitVo>(LimitType); }

    // Takes the passed floor first and the next one second, the other way round from the message's
    // fields; 0 stands for none.
    void towerAt(int passed, int next) { receive(SC_DUP_STRESS2_PANEL{.next_dupid = next, .pass_dupid = passed}); }
    void limitPanel(SC_DUP_LIMIT_PANEL panel) {
        // Fills in the usual table only when the test names none, so a test can still send a wrong
        // name on purpose.
        if (panel.dup_cfg_name.empty()) panel.dup_cfg_name = "dup_limit_config";
        receive(panel);
    }
};

TEST_F(DupStages, BossChallengesFollowTheirSortAndRunsAreRatedByTheStarBands) {
    const auto& order = stress().getDupIdList();
    // The list follows the config's sort and not the ids: 1009 comes between 1001 and 1002.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{1001, 1009, 1002, 1010, 1003}));
    struct Case {
        int elapsed, star, seconds;
    };
    // The bands end at 60, 120, 180, 300 and 600 seconds, and an end still belongs to its band: 60
    // gives five stars with 0 left, 61 gives four with 120 - 61 = 59. At 200 the band has 300 -
    // 200 = 100 left. Past 600 the rating stays at one star and 0 seconds.
    for (const auto [elapsed, star, seconds] :
         {Case{0, 5, 60}, Case{45, 5, 15}, Case{60, 5, 0}, Case{61, 4, 59}, Case{120, 4, 0}, Case{180, 3, 0},
          Case{200, 2, 100}, Case{300, 2, 0}, Case{599, 1, 1}, Case{600, 1, 0}, Case{700, 1, 0}}) {
        const DupStarTime rating = DupStressController::get().getStarTime(elapsed);
        EXPECT_EQ(rating.star, star) << elapsed;
        EXPECT_EQ(rating.seconds, seconds) << elapsed;
    }
}

// The lobby's carousel shows the challenges in this order: their trial numbers count up and their levels rise with it.
TEST_F(DupStages, TheBossChallengesAreNumberedInTheLobbysOrder) {
    int place = 0;
    int level = 0;
    for (const int id : stress().getDupIdList()) {
        const auto row = model().getDupCfg(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->name, "首领试炼" + std::to_string(++place)) << id;
        // Strictly greater, so two challenges of the same level fail too; starting from 0 also
        // asks a positive level of the first.
        EXPECT_GT(row->min_lv.at(0), level) << id;
        level = row->min_lv.at(0);
    }
    // Fixes the number of challenges, and keeps the loop from passing on an empty list.
    EXPECT_EQ(place, 15);
}

TEST_F(DupStages, ABossChallengePanelNeverCountsBelowNoneAndItsRedDotGoesOnceLookedAt) {
    receive(
        SC_DUP_STRESS_PANEL{.dup_stress_info = {{.dup_id = 1009, .star = 3}}, .remain_times = -1, .total_times = 5});
    // The message says -1, which is held at 0 and leaves nothing to challenge.
    EXPECT_EQ(stress().getRemainTimes(), 0);
    EXPECT_FALSE(stress().isDupCanChallenge());
    EXPECT_EQ(stress().getDupStar(1009), 3);
    // A dungeon that the panel does not list counts as having no stars.
    EXPECT_EQ(stress().getDupStar(1001), 0);

    receive(SC_DUP_STRESS_PANEL{.remain_times = 2, .total_times = 5});
    EXPECT_TRUE(stress().isDupCanChallenge());
    // Two runs are still left, so it is the look at the page alone that puts the dot out.
    stress().setHasTouchTab();
    EXPECT_FALSE(stress().isDupCanChallenge());
    // Going back to the login forgets the look, so the dot can show again for the next player to
    // enter.
    game().doBackLogin();
    EXPECT_FALSE(stress().getHasTouchTab());
}

TEST_F(DupStages, TheTowerOffersASweepOnlyWhenTheNextFloorIsNotTheOneAboveThePassed) {
    struct Case {
        int passed, next;
        bool sweep;
    };
    // With 7005 passed, 7006 is simply the next floor up and leaves nothing to sweep, while 7003
    // lies below it and does. With no floor passed, or no next floor, there is no sweep either.
    for (const auto [passed, next, sweep] :
         {Case{7005, 7006, false}, Case{7005, 7003, true}, Case{0, 7003, false}, Case{7005, 0, false}}) {
        towerAt(passed, next);
        EXPECT_EQ(tower().isCanSweep(), sweep) << passed << " " << next;
    }
    towerAt(7005, 7006);
    // Floors are counted from 1, so 7005 is the fifth and 0 is free to mean that none is passed.
    EXPECT_EQ(DupPressureController::get().getPassDupIndex(), 5);
    towerAt(0, 7001);
    EXPECT_EQ(DupPressureController::get().getPassDupIndex(), 0);
    EXPECT_EQ(DupPressureController::get().getMaxDupInfo()->id, 7010);
}

TEST_F(DupStages, TheTowersRedDotRecommendsAFloorWithinThePlayersPowerUntilLookedAt) {
    // Set before enterGame(), so that the player comes into the game with this power.
    player.fight = 30000;  // floor 1 asks 23600, floor 3 asks 32000
    enterGame();
    towerAt(0, 7001);
    EXPECT_TRUE(tower().isRecommendChallange());
    EXPECT_TRUE(tower().isDupCanChallenge());
    // The next floor is now the third, and 30000 falls short of its 32000.
    towerAt(7002, 7003);
    EXPECT_FALSE(tower().isDupCanChallenge());
    // Back to the floor within reach, so that the look at the page is the only thing left to put
    // the dot out.
    towerAt(0, 7001);
    tower().setHasTouchTab();
    EXPECT_FALSE(tower().isDupCanChallenge());
}

TEST_F(DupStages, ATowerSweepMergesEachItemOfTheFloorsAndKnowsTheHighest) {
    std::vector<DupSweepRecord> floors;
    // The floors come out of order, so the highest, 7003, is neither the first nor the last
    // record. The stone is in all three and must merge to 3 * 100 = 300.
    for (const int floor : {7002, 7003, 7001})
        floors.push_back({.dup_id = floor, .type = 1, .award_list = {{.tid = STONE, .num = 100}}});
    // Goes to the last record with the higher colour, so it can lead the merged list only by being
    // sorted there.
    floors.back().award_list.push_back({.tid = 10012, .num = 5, .color = 6});
    receive(SC_DUP_SWEEP{.dup_type = PressureType, .sweep_list = floors});
    const auto& awards = tower().getSweepAwards();
    ASSERT_EQ(awards.size(), 2U);
    EXPECT_EQ(awards.at(0).reward.tid, 10012);  // the higher colour first
    EXPECT_EQ(awards.at(1).reward.num, 300);
    EXPECT_EQ(tower().getSweepMaxDupId(), 7003);
}

TEST_F(DupStages, TheLimitStagesAreReadOnlyFromTheTableTheServerNamesAndByCycle) {
    // Both tables hold stage 8001, but only the second knows fight 901. Reading the wrong one
    // would therefore show at once.
    const auto first = ConfigManager::getDupLimitCfg("dup_limit_config", 8001);
    const auto merged = ConfigManager::getDupLimitCfg("new01_dup_limit_config", 8001);
    EXPECT_FALSE(DupLimitTables::fightOf(first, 901));
    EXPECT_TRUE(DupLimitTables::fightOf(merged, 901));
    EXPECT_EQ(DupLimitTables::awardsOf(merged, 901, 1).size(), 3U);
    EXPECT_TRUE(DupLimitTables::awardsOf(first, 901, 2).empty());

    // Names a table that is not one of the limit stages': no row and no awards may come of it,
    // only a warning.
    limitPanel({.next_dupid = 8002, .cycle = 3, .dup_cfg_name = "item_data"});
    EXPECT_FALSE(limit().getStageRow(8002));
    EXPECT_TRUE(DupLimitController::get().getLimitCfgAward(8002, 3, 1).empty());
    EXPECT_FALSE(takeWarnings().empty());
    // The same stage and cycle with the right table name give awards again, so the refused name
    // leaves nothing behind.
    limitPanel({.next_dupid = 8002, .cycle = 3});
    EXPECT_EQ(DupLimitController::get().getLimitCfgAward(8002, 3, 2).size(), 3U);
}

TEST_F(DupStages, TheLimitRedDotWantsAStageWithinPowerOrAFreeSweep) {
    player.fight = 20000;  // stage 1 asks 20500 in cycle 1
    enterGame();
    limitPanel({.next_dupid = 8001, .cycle = 1});
    EXPECT_FALSE(limit().isDupCanChallenge());
    // Power is still short, but one sweep is left at no cost, which is enough for the dot.
    limitPanel({.next_dupid = 8001, .sweep_times = 1, .total_sweep_times = 2, .cycle = 1});
    EXPECT_TRUE(limit().isDupCanChallenge());
    // The same sweep at a price of 20 gold no longer counts.
    limitPanel({.next_dupid = 8001, .sweep_times = 1, .total_sweep_times = 2, .cycle = 1, .sweep_need_gold = 20});
    EXPECT_FALSE(limit().isDupCanChallenge());
    // A cycle without a power entry is no recommendation, and nothing next is no red dot.
    limitPanel({.next_dupid = 8001, .sweep_times = 1, .total_sweep_times = 2, .cycle = 50});
    EXPECT_TRUE(limit().isDupCanChallenge());
    // The free sweep is still there, but without a next stage it lights nothing.
    limitPanel({.next_dupid = 0, .sweep_times = 1, .total_sweep_times = 2, .cycle = 1});
    EXPECT_FALSE(limit().isDupCanChallenge());
}

TEST_F(DupStages, ALimitSweepPricesTheNextNeverCountsBelowNoneAndAsksThePanelAgain) {
    limitPanel({.next_dupid = 8003, .pass_dupid = 8002, .sweep_times = 0, .cycle = 1});
    // Drops whatever the panel step sent, so the request counted at the end is the one that
    // follows the sweep.
    clearSent();
    receive(SC_DUP_LIMIT_SWEEP{.award_list = {{.tid = 10012, .num = 10}, {.tid = REFINED_STONE, .num = 1}},
                               .sweep_need_gold = 30});
    // The panel said 0 sweeps, and using one more must not bring it to -1.
    EXPECT_EQ(limit()._sweepTimes, 0);
    EXPECT_EQ(limit()._sweepGold, 30);
    // The message gives neither award a colour and lists the stone second, so the order has to
    // come from the items' own data.
    EXPECT_EQ(limit().getSweepAwardData().front().tid, REFINED_STONE) << "sorted by colour";
    EXPECT_EQ(sent<CS_DUP_LIMIT_PANEL>().size(), 1U);
}

TEST_F(DupStages, AStagesTraceListsItsFirstWaveOnceAndATraceOutsideAnyDungeonSetsNothingUp) {
    // No dungeon has been entered, so this trace must leave the monster list empty and only warn.
    receive(SC_DUP_STRESS_TRACE{.end_time = 100});
    EXPECT_EQ(model().getEnterDupId(), 0) << "the village is the first map of no dungeon";
    EXPECT_TRUE(model().getDupTraceVo().getMonsterList().empty());
    EXPECT_FALSE(takeWarnings().empty());

    // Sets the dungeon directly, without a grant or a change of map, because the trace needs only
    // its id.
    model().setEnterDupID(7001);
    receive(SC_DUP_STRESS2_TRACE{.end_time = 200, .is_first = 1});
    // The second trace moves the end time from 200 to 300, but it must neither list the monster
    // again nor overwrite its state with the new is_first.
    receive(SC_DUP_STRESS2_TRACE{.end_time = 300, .is_first = 0});
    const auto& monsters = model().getDupTraceVo().getMonsterList();
    ASSERT_EQ(monsters.size(), 1U);
    EXPECT_EQ(monsters.front().tid, 5201);
    EXPECT_EQ(monsters.front().state, 1) << "kept from the run's first trace";
    EXPECT_EQ(model().getDupTraceVo().getEndTime(), 300);
    // No health message is sent here, so this is the value that stands before one comes.
    EXPECT_EQ(model().getDupTraceVo()._dupBossFamilyData.maxHp, 100);
}

TEST_F(DupStages, TheSimpleKindsRedDotsFollowTheirPanelsTheirFunctionsAndTheLevel) {
    using namespace FuncOpenDefine::FuncId;
    // The dots also need their functions open, so all are opened first and the cases below depend
    // on the panels alone.
    openAllFunctions();
    // The three lambdas ask the model anew at each call, so they always see the latest message.
    const auto exp = [] { return model().getDupVo(ExpType)->isDupCanChallenge(); };
    const auto vip = [] { return model().getDupVo(VipType)->isDupCanChallenge(); };
    const auto advance = [] { return model().getDupVo(PushType)->isDupCanChallenge(); };
    EXPECT_FALSE(advance()) << "before its first panel";

    struct ExpCase {
        int remainTimes, remainTime;
        bool red;
    };
    // With a total of 2, a remain_times of 2 lights nothing by itself, 1 does, and 2 does as well
    // once remain_time is 60. The advance dungeon below goes the other way: 0 of 3 is dark and 1
    // of 3 is lit.
    for (const auto [remainTimes, remainTime, red] :
         {ExpCase{2, 0, false}, ExpCase{1, 0, true}, ExpCase{2, 60, true}}) {
        receive(SC_DUP_EXP_PANEL{.remain_time = remainTime, .remain_times = remainTimes, .total_times = 2});
        EXPECT_EQ(exp(), red) << remainTimes << " runs left, " << remainTime << " s";
    }
    struct VipCase {
        std::vector<int> states;
        bool red;
    };
    // States 1 and 3 light the dot, 0 and 2 do not, and one lit dungeon in the list is enough.
    for (const auto& [states, red] : {VipCase{{0, 2}, false}, VipCase{{0, 3}, true}, VipCase{{1, 2}, true}}) {
        SC_DUP_VIP_PANEL panel;
        // The list's size is read before the new entry goes in, so the ids run 3101, 3102 and no
        // two states share a dungeon.
        for (const int state : states)
            panel.list.push_back({.dup_id = 3101 + static_cast<int>(panel.list.size()), .state = state});
        receive(panel);
        EXPECT_EQ(vip(), red) << states.size();
    }
    receive(SC_DUP_PUSH_PANEL{.remain_times = 0, .total_times = 3});
    EXPECT_FALSE(advance());
    receive(SC_DUP_PUSH_PANEL{.remain_times = 1, .total_times = 3});
    EXPECT_TRUE(advance());

    // The functions named here are the ones kept shut: the dots go out although the panels still
    // hold what lit them.
    openAllFunctions({Dup_Exp, Dup_Vip, Dup_Advance});
    EXPECT_FALSE(exp());
    EXPECT_FALSE(vip());
    EXPECT_FALSE(advance());
    // Opened again, so that from here on the level alone decides.
    openAllFunctions();
    receive(SC_PLAYER_LEVELUP{.level = 10});
    EXPECT_FALSE(exp()) << "every exp dungeon above the player's level";
    // The rise to 30 lights the dot without a new panel message, so the level is weighed when the
    // dot is asked for.
    receive(SC_PLAYER_LEVELUP{.level = 30});
    EXPECT_TRUE(exp());
    model().getDupVo(ExpType)->setHasTouchTab();
    EXPECT_FALSE(exp()) << "once the page has been looked at";
}

TEST_F(DupStages, TheAnswersToHelpInTheExpDungeonAreToldAndItsHelpStateKept) {
    struct Case {
        // The answers are different message types, so each case wraps its own receive() in a
        // function.
        std::function<void()> answer;
        const char* told;
    };
    // The result codes differ by message: 0 is success for one's own request, while 1 means yes in
    // both kinds of agreement.
    const std::vector<Case> cases{{[this] { receive(SC_DUP_HELP_APPLY_SELF{.result = 0}); }, "求助已发出，请等待回应"},
                                  {[this] { receive(SC_DUP_HELP_APPLY_SELF{.result = 1}); }, "求助发送失败"},
                                  {[this] { receive(SC_DUP_HELP_AGREE{.result = 1}); }, "对方同意了你的求助"},
                                  {[this] { receive(SC_DUP_HELP_AGREE{.result = 0}); }, "对方拒绝了你的求助"},
                                  {[this] { receive(SC_DUP_HELP_AGREE_SELF{.result = 1}); }, "你已前往助战"},
                                  {[this] { receive(SC_DUP_HELP_AGREE_SELF{.result = 2}); }, "对方已不需要助战"}};
    for (const auto& [answer, told] : cases) {
        answer();
        EXPECT_TRUE(showsText(told)) << told;
        // Without the wait, an earlier message could still be on the screen when the next one is
        // looked for.
        advance(std::chrono::seconds(5));  // the message has floated away
    }
    const auto& exp = *model().getDupVoAs<DupExpVo>(ExpType);
    receive(SC_DUP_HELP_INFO{.dup_type = ExpType, .had_award = 1, .remain_times = 2, .is_canel = 1, .award_id = 0});
    EXPECT_TRUE(exp.isHelpRefused());
    EXPECT_EQ(exp.getHelpAwardId(), DupExpHelerAwardId) << "the usual award when the server names none";
    // Leaves out is_canel, so the refusal of the message before must be cleared and not carried
    // over.
    receive(SC_DUP_HELP_INFO{.dup_type = ExpType, .award_id = 270250});
    EXPECT_FALSE(exp.isHelpRefused());
    EXPECT_EQ(exp.getHelpAwardId(), 270250);
}

TEST_F(DupStages, TheExpWavesAwardsAreReadFromTheFirstExpDungeonOfTheLobbyByPosition) {
    const auto first = model().getDupCfg(model().getDupVoAs<DupExpVo>(ExpType)->getDupId(1));
    ASSERT_TRUE(first);
    EXPECT_NE(first->id, ExpDupBeginID) << "the tutorial's exp dungeon is not the lobby's";
    const DupExpController& exp = DupExpController::get();
    const auto count = static_cast<int>(first->mission_list.size());
    // Compares addresses, not contents: the award must be an entry of the very row that the config
    // hands out, and `first` keeps that row at hand for the comparison.
    EXPECT_EQ(exp.getFirstPaiAward(1).get(), &first->mission_list.front());
    EXPECT_EQ(exp.getFirstPaiAward(count).get(), &first->mission_list.back());
    // Positions run from 1 to count, and one step outside at either end gives null.
    EXPECT_FALSE(exp.getFirstPaiAward(0));
    EXPECT_FALSE(exp.getFirstPaiAward(count + 1));
}

TEST_F(DupStages, TheGameStartAsksEveryLobbyOfTheStagedKinds) {
    // One reset must ask each lobby exactly once; a listener registered twice would show as 2
    // below.
    receive(SC_SYSTEM_RESET{});
    EXPECT_EQ(sent<CS_DUP_MULTI_PANEL>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_STRESS_PANEL>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_STRESS2_PANEL>().size(), 1U);
    EXPECT_EQ(sent<CS_DUP_LIMIT_PANEL>().size(), 1U);
}

}  // namespace
