/*
 * Server messages are fed into a running client, and the boss activity's model, controller and
 * windows are checked for what they make of them. The fixture builds those messages; a stage test
 * mostly sends the round first, then the formation if power matters, then the player's figures,
 * and only then opens a window. Fights arrive as finished reports that the client plays out over
 * time, so a test has to wait for the result window before it can click in it. Requests going the
 * other way are counted by their type.
 */
#include "protocol/LoopActivityProtocol.h"
#include "protocol/PetBossProtocol.h"
#include "protocol/PetDungeonProtocol.h"
#include "protocol/PetProtocol.h"
#include "support/GuideArrows.h"
#include "support/InGame.h"
#include "zelgame/dup/view/dupView/DupPressurePreView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/petDungeonActivity/view/PetBossResultViews.h"
#include "zelgame/petDungeonActivity/view/PetBossView.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/view/PetFightView.h"

namespace {

using namespace BattleReports;
using namespace std::chrono_literals;

constexpr int BOSS = PetConst::FormationType::PetBoss;

class PetBoss : public InGame {
protected:
    static PetDungeonActivityModel& model() { return PetDungeonActivityController::getModel(); }
    static PetDungeonActivityController& controller() { return PetDungeonActivityController::get(); }

    // The period runs from an hour before the server's present time to two hours after it, so the
    // round is in progress whatever the clock says. The second message sets the activity's state,
    // which is open unless a test asks otherwise.
    void runRound(int round, int state = LoopActivityDefine::StateOpen) {
        const auto now = GameData::get().getServerTime();
        receive(SC_CYCLE_ACTIVITY_INFO{.loop = 1, .round = round, .startTime = now - 3600, .endTime = now + 7200});
        receive(SC_CYCLE_ACTIVITY_STATE{{{.type = LoopActivityDefine::TypeGirlDup, .state = state}}});
    }
    // These fields are filled by position, so the order of the arguments matters: current stage,
    // highest stage passed, sweep mark. The table name decides which stage lists the model loads.
    void receiveInfo(int current, int top = 0, int sweep = 0, std::string table = "new01_pet_boss_config") {
        receive(SC_PET_BOSS_INFO{current, top, sweep, 7, std::move(table)});
    }
    /// A stage fight with one blow, won (1) or lost (2), and a copper bag for a win.
    void receiveFight(int fought, int top, int result = 1) {
        // A win moves the current stage one past the fought one: receiveFight(3, 3) reports stage
        // 4 as current. A loss, as in receiveFight(4, 3, 2), leaves it at 4 and brings no reward.
        receive(SC_PET_BOSS_FIGHT{.cur_stage = result == 1 ? fought + 1 : fought,
                                  .fight_stage = fought,
                                  .top_stage = top,
                                  .report = duel({attack(1, 1, 0, {hurt(2, 10)})}, result),
                                  .reward_list = result == 1 ? std::vector<RewardRecord>{{.tid = 1060005, .num = 1}}
                                                             : std::vector<RewardRecord>{}});
    }
    /// A companion of level 80, stronger than the round's first eight stages and weaker than its last two.
    void receiveStrongFormation() {
        receive(SC_PET_LIST{.pets = {{.id = "a",
                                      .tid = 101,
                                      .name = "青鸾",
                                      .level = 80,
                                      .star = 3,
                                      .dress = 4100,
                                      .attr_list = {{.type = 118, .value = 120000}}}}});
        // The formation refers to the companion by its id "a", so this id must match the one in
        // the list sent just before.
        receive(SC_FORMATION_INFO{BOSS, 1, {{1, {{.pos = 4, .id = "a", .type = 1}}}}});
    }
};

// Both rounds' lists are there whichever round is running. Round 3 lies past the table's end and
// gives an empty list, not an error. The size is asserted first because front() on an empty list
// is undefined.
TEST_F(PetBoss, TheTableSplitsByRoundAndOrdersItsStagesByStage) {
    runRound(2);
    receiveInfo(1);
    ASSERT_EQ(model().getPetBossCfg(1).size(), 10U);
    ASSERT_EQ(model().getPetBossCfg(2).size(), 10U);
    EXPECT_EQ(model().getPetBossCfg(2).front()->id, 20001);
    EXPECT_TRUE(model().getPetBossCfg(3).empty());
}

// The server names the table, so the name has to be checked against those the client declares. A
// refused name costs one error and the lists, while the stage number still applies; with no row
// for stage 4 the fight dot must stay off.
TEST_F(PetBoss, ATableTheClientDoesNotDeclareLeavesNoListsButTheFiguresApply) {
    receiveInfo(4, 3, 0, "../config/item_data");
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_TRUE(model().getPetBossCfg(1).empty());
    EXPECT_EQ(model().getCurStage(), 4);
    EXPECT_FALSE(controller().checkFightState());
}

TEST_F(PetBoss, TheFightDotWaitsForAStageWhosePowerDiffersFromTheRememberedOne) {
    runRound(1);
    receiveStrongFormation();
    receiveInfo(2);
    EXPECT_TRUE(controller().checkFightState());
    // Opening the window stores the current stage's power, which is what puts the dot out; the
    // formation and the stage stay as they were.
    controller().openEnter();
    EXPECT_FALSE(controller().checkFightState()) << "opening remembers the stage's power";
    EXPECT_EQ(controller().checkFightState(controller().getLastCheckPower()), controller().checkFightState());
    // A round has ten stages, so a current stage of 11 means there is none left to fight.
    receiveInfo(11);
    EXPECT_FALSE(controller().checkFightState()) << "every stage is passed";
    // Returning to login has to clear both the stage lists and the remembered power, or the next
    // account would start with this one's.
    controller().backLogin();
    EXPECT_TRUE(model().getPetBossCfg(1).empty()) << "the next account waits for its own table";
    EXPECT_EQ(controller().getLastCheckPower(), 0);
}

TEST_F(PetBoss, AFightRequestGoesOnceASecond) {
    controller().requestFight();
    controller().requestFight();
    EXPECT_EQ(sent<CS_PET_BOSS_FIGHT>().size(), 1U);
    // Just over a second, so the third call falls outside the interval that swallowed the second
    // one.
    advance(1100ms);
    controller().requestFight();
    EXPECT_EQ(sent<CS_PET_BOSS_FIGHT>().size(), 2U);
}

// With five stages to a page, stage 7 lies on page 2 as its second slot. Pages count from one in
// getCurrentPage but from zero in widget paths, so "pvStages/1/slot1" is stage 6 and slot3 and
// slot4 are stages 8 and 9.
TEST_F(PetBoss, TheWindowPagesByFiveAndMarksTheCurrentStage) {
    runRound(1);
    receiveStrongFormation();
    receiveInfo(7, 6, 9);
    controller().openEnter();
    ASSERT_TRUE(isOpen<PetBossView>());
    advance(0.5s);
    EXPECT_EQ(view<PetBossView>().getCurrentPage(), 2);
    EXPECT_TRUE(isOpen<DupPressurePreView>()) << "the page's fifth stage shows its awards";
    inspect<PetBossView>("fifth stage's awards");
    const engine::Rect preview = widget("panel").getDerivedRect();
    for (const char* neighbour : {"pvStages/1/slot3/labStage", "pvStages/1/slot4/labStage"})
        EXPECT_FALSE(preview.intersects(textFrameOf(neighbour))) << "the preview covers the title of " << neighbour;
    // The preview takes no tap from the stages beside it: the sixth stage's slot shows its own awards at once.
    click("pvStages/1/slot1");
    ASSERT_TRUE(isOpen<DupPressurePreView>());
    EXPECT_EQ(textOf("labTitle"), "通关奖励") << "stage 6 was passed before";
    close<DupPressurePreView>();
    EXPECT_TRUE(guideArrowPointsAt("btnSweep")) << "stages up to the sweep mark wait to be swept";
    const engine::Rect bubble =
        GuideController::get().getCurrentArrow()->getPointer()->getChild("bg")->getDerivedRect();
    // The arrow must point at the sweep button without its bubble hiding the neighbours the player
    // may want instead.
    for (const char* other : {"btnRank", "btnShop", "btnFight", "extraStrip"})
        EXPECT_FALSE(bubble.intersects(widget(other).getDerivedRect())) << "the arrow's bubble lies on " << other;
    click("btnSweep");
    EXPECT_EQ(sent<CS_PET_BOSS_SWEEP>().size(), 1U);
    // The arrow goes with the press itself, before the server has answered.
    EXPECT_FALSE(guideArrowPointsAt("btnSweep"));
    receive(SC_PET_BOSS_SWEEP{.cur_stage = 9, .end_stage = 8, .reward_list = {{.tid = 1060005, .num = 2}}});
    ASSERT_TRUE(isOpen<PetBossPVESuccess>());
    EXPECT_FALSE(isOpen<PetFightView>()) << "a sweep has no replay";
    inspect<PetBossPVESuccess>();
}

TEST_F(PetBoss, EachStagesTitleAndRecommendedPowerStandInTheMiddleOfItsCard) {
    // The tolerance applies to either side. A card at x 100 and 200 wide has its middle at 200, so
    // a title centred anywhere from 197 to 203 passes.
    constexpr float MOST_OFF_MIDDLE = 3;
    runRound(1);
    receiveStrongFormation();
    receiveInfo(7, 6, 9);
    controller().openEnter();
    advance(0.5s);
    close<DupPressurePreView>();
    for (const std::string slot : {"pvStages/1/slot2", "pvStages/1/slot3"}) {
        const engine::Rect card = widget(slot).getDerivedRect();
        const float middle = card.x + card.width / 2;
        const engine::Rect title = textFrameOf(slot + "/labStage");
        EXPECT_NEAR(title.x + title.width / 2, middle, MOST_OFF_MIDDLE) << slot;
        // Caption and number are two widgets but read as one line, so the pair is centred
        // together: a caption starting at 120 and a number ending at 280 have their middle at 200,
        // though neither is centred alone.
        const float powerLeft = textFrameOf(slot + "/labPowerCaption").x;
        const float powerRight = textFrameOf(slot + "/labPower").right();
        EXPECT_NEAR((powerLeft + powerRight) / 2, middle, MOST_OFF_MIDDLE) << slot;
    }
}

TEST_F(PetBoss, AWonStageOffersTheNextAndALostOneTheDungeonsDefeatWindow) {
    runRound(1);
    receiveInfo(3, 2);
    receiveFight(3, 3);
    advanceUntil([&] { return isOpen<PetBossPVESuccess>(); });
    EXPECT_TRUE(isVisible("btnContinue"));
    click("btnContinue");
    // The first fight was delivered without a request, so this one request can only come from the
    // button.
    EXPECT_EQ(sent<CS_PET_BOSS_FIGHT>().size(), 1U);
    receiveFight(4, 3, 2);
    advanceUntil([&] { return isOpen<PetDungeonDefeatView>(); });
    click("btnReturn");
    EXPECT_FALSE(isOpen<PetFightView>());
    EXPECT_FALSE(isOpen<PetBossView>()) << "the defeat of a boss opens no pet dungeon window";
}

// A pet dungeon fight is won first, so that two reports have been played when the replay is
// pressed. The closing window tells them apart: the dungeon's report ends in the award window, the
// boss's in the defeat window.
TEST_F(PetBoss, TheDefeatsReplayPlaysTheLostStageAgainNotTheLastPetDungeonFight) {
    runRound(1);
    receiveInfo(4, 3);
    receive(SC_START_FIGHT{.cur_stage = 0,
                           .fight_stage = 2,
                           .top_stage = 2,
                           .report = duel({attack(1, 1, 0, {hurt(2, 10)})}),
                           .award_list = {{.tid = 2050001, .num = 1}}});
    advanceUntil([&] { return isOpen<PetDungeonGetAwardView>(); });
    close<PetDungeonGetAwardView>();
    receiveFight(4, 3, 2);
    advanceUntil([&] { return isOpen<PetDungeonDefeatView>(); });
    click("btnReplay");
    EXPECT_FALSE(isOpen<PetDungeonDefeatView>());
    EXPECT_TRUE(isOpen<PetFightView>());
    // Waiting for either window lets a replay of the wrong report end here and fail on the checks
    // below, instead of running out the wait.
    advanceUntil([&] { return isOpen<PetDungeonDefeatView>() || isOpen<PetDungeonGetAwardView>(); });
    EXPECT_TRUE(isOpen<PetDungeonDefeatView>()) << "the boss's stage was lost again";
    EXPECT_FALSE(isOpen<PetDungeonGetAwardView>());
    click("btnReturn");
    EXPECT_FALSE(isOpen<PetFightView>());
}

TEST_F(PetBoss, AFightCutShortByTheReturnToLoginOpensNoResult) {
    runRound(1);
    receiveInfo(3, 2);
    receiveFight(3, 3);
    // One step lets the battle begin, so the return to login interrupts it midway; the second that
    // follows gives a late result the chance to show up.
    step();
    LoginController::get().doBackLogin();
    advance(1s);
    EXPECT_FALSE(isOpen<PetBossPVESuccess>());
}

// No round or stage figures are sent: a challenge between players needs only its own message,
// which carries both the rank and the report.
TEST_F(PetBoss, ARankedChallengeEndsInItsOwnResultWithTheRank) {
    receive(SC_PET_BOSS_CHALLENGE_PLAYER{.rank = 3, .report = duel({attack(1, 1, 0, {hurt(2, 10)})})});
    advanceUntil([&] { return isOpen<PetBossPVPSuccess>(); });
    inspect<PetBossPVPSuccess>();
    EXPECT_EQ(controller().getMyRank(), 3);
    EXPECT_TRUE(showsText("3"));
    click("btnOk");
    EXPECT_FALSE(isOpen<PetFightView>());

    // A lost one ends in its defeat, whose button leaves the battle too.
    receive(SC_PET_BOSS_CHALLENGE_PLAYER{.rank = 3, .report = duel({attack(1, 1, 0, {hurt(2, 10)})}, 2)});
    advanceUntil([&] { return isOpen<PetBossPVPDefeat>(); });
    inspect<PetBossPVPDefeat>();
    EXPECT_FALSE(isOpen<PetBossPVPSuccess>());
    click("btnOk");
    EXPECT_FALSE(isOpen<PetFightView>());
}

}  // namespace
