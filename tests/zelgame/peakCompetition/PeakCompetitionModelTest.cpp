/*
 * Tests the competition's stage rules and the state its model builds from server messages. The
 * stage predicates are plain functions and run without a game; the other tests stand on an in-game
 * fixture whose receive() delivers a message, after which the model, the hall's model or the last
 * request sent is read back. The models outlive a single message, so a test first sets the state
 * it wants to see changed or kept.
 */
#include <gtest/gtest.h>

#include "core/GameConsts.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/InGame.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"

namespace {

namespace Define = PeakCompetitionDefine;

// Set, reset and read of the hall's mark must use this same pair of numbers, or the test would
// look at a different flag from the one it prepared.
constexpr int ACTIVITY = 117;
constexpr int HALL_MARK = 1;

class PeakCompetitionRules : public InGame {
protected:
    static PeakCompetitionModel& model() { return PeakCompetitionController::getModel(); }
    // Health is fixed at full because the tests tell pets apart by id and owner alone.
    static MeleePet pet(const std::string& id, const std::string& owner) {
        return {.pet_id = id, .player_id = owner, .hp = 100, .max_hp = 100};
    }
};

TEST(PeakCompetitionStages, EachStageIsOfOneKindAndUnknownOnesOfNone) {
    struct Case {
        int stage;
        bool preparing, running, over;
    };
    // In this table 0 is the one stage that counts as over. 9 and 10 do have texts, yet they fall
    // under none of the three kinds, just as the out-of-range -1 does.
    for (const auto& [stage, preparing, running, over] :
         {Case{-1, false, false, false}, Case{0, false, false, true}, Case{1, true, false, false},
          Case{2, false, true, false}, Case{7, true, false, false}, Case{8, false, true, false},
          Case{9, false, false, false}, Case{10, false, false, false}}) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(Define::isPrepareStage(stage), preparing);
        EXPECT_EQ(Define::isInProgressStage(stage), running);
        EXPECT_EQ(Define::isOverStage(stage), over);
    }
}

TEST_F(PeakCompetitionRules, TheStageTextsNameTheMatchThatAPreparingStageLeadsTo) {
    // A preparing stage carries the name of the match after it: 3 is the preparation of the
    // quarter-finals that 4 plays.
    EXPECT_EQ(Define::stageDesc(3), "八强赛准备");
    EXPECT_EQ(Define::stageDesc(4), "八强赛");
    EXPECT_EQ(Define::stageDesc(9), "冠军诞生");
    EXPECT_EQ(Define::stageDesc(10), "比赛结束");
    // 10 is the last stage here with a text; 11 yields an empty string instead of failing.
    EXPECT_EQ(Define::stageDesc(11), "");
    EXPECT_EQ(Define::myStatusDesc(2), "晋级八强赛");
}

// The flag is "entered", so true means the mark is off. Stage 0 is run from both starting values,
// since one alone could not tell an untouched flag from one that was set or cleared.
TEST_F(PeakCompetitionRules, TheEntryReportMarksTheHallByStageAndJoinFlag) {
    struct Case {
        int stage, canJoin;
        bool before, after;
    };
    // Running, or not allowed: the mark goes off. Preparing and allowed: it may show again. Over: unchanged.
    for (const auto& [stage, canJoin, before, after] :
         {Case{2, 1, false, true}, Case{3, 0, false, true}, Case{3, 1, true, false}, Case{0, 1, true, true},
          Case{0, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << stage << "/" << canJoin);
        auto& hall = PlayHallController::getModel();
        // The hall's model keeps its flag from case to case, so each case puts it into a known
        // state first.
        before ? hall.setBattleFieldEnteredFlag(ACTIVITY, HALL_MARK)
               : hall.resetBattleFieldEnteredFlag(ACTIVITY, HALL_MARK);
        receive(SC_MELEE1V1_VIEW{.stage = stage, .can_join = canJoin});
        EXPECT_EQ(hall.isBattleFieldEntered(ACTIVITY, HALL_MARK), after);
    }
}

TEST_F(PeakCompetitionRules, ATraceUpdateChangesOnlyItsKeysValue) {
    // A full report with differing values comes first, so that an update written to the wrong
    // field shows up below.
    receive(SC_MELEE1V1_PROMOTION_INFO{.area = 2,
                                       .total_count = 50,
                                       .current_count = 40,
                                       .life_left = 3,
                                       .score_rank = 7,
                                       .kill_count = 1,
                                       .circle_change_time = 100});
    // Keys 1, 3 and 4 reach the player count, the kills and the circle's time.
    receive(SC_MELEE1V1_PROMOTION_INFO_UP{.key = 1, .value = 12});
    receive(SC_MELEE1V1_PROMOTION_INFO_UP{.key = 3, .value = 4});
    receive(SC_MELEE1V1_PROMOTION_INFO_UP{.key = 4, .value = 900});
    // Key 9 belongs to no field and must be dropped without touching any of those read below.
    receive(SC_MELEE1V1_PROMOTION_INFO_UP{.key = 9, .value = 77});
    EXPECT_EQ(model().getCurrentPlayerCount(), 12);
    EXPECT_EQ(model().getMyKillCount(), 4);
    EXPECT_EQ(model().getPoisonCircleChangeTime(), 900);
    // Lives, rank and total were in the full report but in no update, so they keep 3, 7 and 50.
    EXPECT_EQ(model().getCurrentLifeCount(), 3);
    EXPECT_EQ(model().getMyScoreRank(), 7);
    EXPECT_EQ(model().getTotalPlayerCount(), 50);
}

TEST_F(PeakCompetitionRules, AReportedRankListIsHeldByRank) {
    // Sent in the order 3, 1, 2 and held as 1, 2, 3, so here the entry at index i has rank i + 1.
    receive(SC_MELEE1V1_REPORT{.area = 1, .rank_list = {{.rank = 3}, {.rank = 1}, {.rank = 2}}});
    const auto& ranks = model().getMultiCombatRankData();
    // Asserted, not merely expected, because the lines below index into the list.
    ASSERT_EQ(ranks.size(), 3U);
    EXPECT_EQ(ranks[0].rank, 1);
    EXPECT_EQ(ranks[2].rank, 3);
}

TEST_F(PeakCompetitionRules, PKModesTellTheRadarAndAskForThePlayersMode) {
    receive(SC_MELEE1V1_CHANGE_MODE{.mode = 1});
    EXPECT_TRUE(model().isInMultiCombatForcePKModel());
    // The server's change of mode is answered with a request for the player's own mode, which uses
    // different constants from the message's numbers.
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_FORECE);
    receive(SC_MELEE1V1_CHANGE_MODE{.mode = 3});
    EXPECT_TRUE(model().isInMultiCombatAllPKMode());
    // The modes exclude each other: the report of 3 must end what the report of 1 began.
    EXPECT_FALSE(model().isInMultiCombatForcePKModel());
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_ALL);
    EXPECT_TRUE(showsText("已切换为全体模式"));
}

TEST_F(PeakCompetitionRules, AMatchReplacesItsFightersAndPetsAndIgnoresUpdatesForOthers) {
    // Both pets carry the id "0", and the container is keyed by pet id. The second fighter's entry
    // therefore overwrites the first's, leaving b as the owner and b's join state of 0.
    receive(SC_MELEE1V1_KNOCKOUT_INFO{.fighter_a = {.player_id = "a", .hp = 10},
                                      .fighter_b = {.player_id = "b", .hp = 10},
                                      .pet_a = pet("0", "a"),
                                      .pet_b = pet("0", "b"),
                                      .pet_a_join = 1,
                                      .pet_b_join = 0});
    // This reference is read again after later messages, so it has to stay bound to the model's
    // live container.
    const auto& pets = model().getSingleCombatPetData();
    ASSERT_EQ(pets.size(), 1U) << "two fighters without pets share the entry of \"0\"";
    EXPECT_EQ(pets.at("0").record.player_id, "b");
    EXPECT_EQ(pets.at("0").joinState, 0);

    receive(SC_MELEE1V1_KNOCKOUT_HP_UP{.player_id = "a", .hp = 4, .max_hp = 10});
    // Neither "c" nor pet "9" is part of this match. An update must look its target up and not
    // insert it, or the contains() checks below would find a half-filled entry.
    receive(SC_MELEE1V1_KNOCKOUT_HP_UP{.player_id = "c", .hp = 1, .max_hp = 10});
    receive(SC_MELEE1V1_PET_STATUS_UP{.pet_id = "9", .join_state = 1});
    EXPECT_EQ(model().getSingleCombatPlayerData().at("a").hp, 4);
    EXPECT_FALSE(model().getSingleCombatPlayerData().contains("c"));
    EXPECT_FALSE(pets.contains("9"));

    // A new match report starts from empty fighters; merging it in would keep "a" beside "c" and
    // "d".
    receive(SC_MELEE1V1_KNOCKOUT_INFO{.fighter_a = {.player_id = "c"}, .fighter_b = {.player_id = "d"}});
    EXPECT_FALSE(model().getSingleCombatPlayerData().contains("a")) << "no fighter of the last match stays";
}

TEST_F(PeakCompetitionRules, AReturnToLoginForgetsTheLastAccountsCompetition) {
    // These four steps move each value checked below away from what it must be after the logout,
    // so that a field left out of the reset is noticed.
    receive(SC_MELEE1V1_VIEW{.stage = 3, .can_join = 1, .end_time = 500});
    receive(SC_MELEE1V1_CHANGE_MODE{.mode = 3});
    // An entry with round 1 is the champion, which gives the champion getter something to lose.
    receive(SC_MELEE1V1_KNOCKOUT_REPORT{.area = 1, .progress = 2, .list = {{.index = 1, .round = 1}}});
    model().setPlayerPositionVisible(true);
    game().doBackLogin();
    // A cleared competition counts as over, not as being in some stage of its own.
    EXPECT_TRUE(model().getIsOverStage());
    EXPECT_FALSE(model().getEnableJoin());
    EXPECT_FALSE(model().isInMultiCombatAllPKMode());
    EXPECT_FALSE(model().getPlayerPositionVisible());
    EXPECT_FALSE(model().getSingleCombatChampionData());
    EXPECT_TRUE(model().getSingleCombatRankData().empty());
}

}  // namespace
