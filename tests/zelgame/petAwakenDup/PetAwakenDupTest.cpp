/*
 * Runs the awakening dungeon from the server's messages to its windows and back to the requests it
 * sends. Most tests begin with receiveState(), which sets the challenges left, the highest stage
 * passed, the elites passed and the purchases, then open a page or ask the controller directly. A
 * challenge goes out as CS_CHALLENGE and is answered by a result or an error, and the tests follow
 * what happens between the two. The last test steps the lantern's swing without any window.
 */
#include "core/Audio.h"
#include "core/GameMode.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PetAwakenDupProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petAwakenDup/view/LanternSwing.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupEliteView.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupResultViews.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupView.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

namespace {

using namespace BattleReports;
using namespace std::chrono_literals;

class PetAwaken : public InGame {
protected:
    static PetAwakenDupModel& model() { return PetAwakenDupController::getModel(); }
    static PetAwakenDupController& controller() { return PetAwakenDupController::get(); }

    // The defaults describe a day on which nothing was bought, no elite was passed and no stage
    // was counted. Each call sends the whole state again, so a test can move to a new situation
    // halfway through.
    void receiveState(int remain, int top, std::vector<int> elites = {}, int bought = 0, int buyable = 5,
                      std::vector<AwakenPassCount> counts = {}) {
        receive(SC_PET_AWAKEN_DUP{remain, top, std::move(elites), bought, buyable, std::move(counts)});
    }
    // Without a stage the page chooses one itself; with a stage it goes to that one, also when the
    // page is already open.
    void openPage(std::optional<int> stage = {}) {
        PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::Awaken, stage);
    }
};

TEST_F(PetAwaken, PassCountsReplaceTheNamedStagesAndAnEmptyListClearsThemAll) {
    receiveState(3, 4, {}, 0, 5, {{1, 2}, {2, 1}});
    receiveState(3, 4, {}, 0, 5, {{2, 3}});
    // The second message names stage 2 alone, so stage 1 keeps its 2 passes while stage 2 goes
    // from 1 to 3.
    EXPECT_EQ(model().getLvTimes(1).passedToday, 2);
    EXPECT_EQ(model().getLvTimes(2).passedToday, 3);
    EXPECT_EQ(model().getLvTimes(2).dailyLimit, 3);
    receiveState(3, 4, {}, 0, 5, {});
    EXPECT_EQ(model().getLvTimes(1).passedToday, 0);
}

TEST_F(PetAwaken, AKeyInTheBagStandsForAChallengeAndTheLastStageIsItsOwnNext) {
    receiveState(0, 10);
    EXPECT_FALSE(controller().isCanChanllenge());
    // With stage 5 passed the next one is 6, but 10 is the last stage, so the next must not become
    // 11.
    EXPECT_EQ(model().getNextStage(), 10);
    // No challenges remain, so this one key in the bag is all that makes the next answer true.
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 100, .items = {{.id = 1, .tid = 2400001, .count = 1, .pos = 1}}});
    EXPECT_TRUE(controller().isCanChanllenge());
}

TEST_F(PetAwaken, TheEliteRedDotNamesTheFirstOpenUnpassedEliteUntilTheFirstChallenge) {
    receiveState(3, 2);
    EXPECT_FALSE(controller().isShowEliteRedDot()) << "none is open before stage 3";
    receiveState(3, 6, {101});
    // Elite 101 is the first level and is already passed, which leaves level 2 as the lowest one
    // still to do.
    EXPECT_EQ(model().getMinEliteLevel(), 2);
    EXPECT_TRUE(controller().isShowEliteRedDot());
    open<PetAwakenDupEliteView>();
    advance(1s);
    inspect<PetAwakenDupEliteView>();
    // The three cards fit the list whole, unscrolled: none is cut by its edges.
    auto& cards = widget<zel::ListView>("lvCards");
    EXPECT_EQ(cards.getScrollLimit(), 0);
    EXPECT_EQ(cards.getScrollOffset(), 0);
    EXPECT_TRUE(isVisible("lvCards/0/awardRow/imageGet")) << "the passed stage's awards were received";
    EXPECT_FALSE(isVisible("lvCards/1/awardRow/imageGet"));
    click("lvCards/1/btnChallenge");
    EXPECT_TRUE(isOpen<PetDungeonPrewarView>());
    EXPECT_FALSE(controller().isShowEliteRedDot());
    controller().backLogin();
    EXPECT_EQ(model().getTopState(), 0) << "the next account starts from nothing";
    // No elite is passed now, so by the state alone the dot would be due again; what keeps it away
    // is the mark set by the earlier challenge, which backLogin() does not clear.
    receiveState(3, 6);
    EXPECT_FALSE(controller().isShowEliteRedDot()) << "the hidden dot stays for the run";
}

TEST_F(PetAwaken, TheEliteWindowPutsTheCurrencyBarAwayWhileItIsOnTop) {
    receiveState(3, 6, {101});
    openPage();
    advance(0.1s);
    ASSERT_TRUE(isOpen<TopCurrencyView>()) << "the dungeon frame shows the bar";
    open<PetAwakenDupEliteView>();
    advance(0.1s);
    EXPECT_FALSE(isOpen<TopCurrencyView>());
    close<PetAwakenDupEliteView>();
    advance(0.1s);
    EXPECT_TRUE(isOpen<TopCurrencyView>());
}

TEST_F(PetAwaken, TheStagePageHasThreePagesOfFourAndAGetWayStageIsChosen) {
    receiveState(3, 5);
    openPage();
    ASSERT_TRUE(isOpen<PetAwakenDupView>());
    // Stage 5 is the highest passed, so the page begins at 5 + 1.
    EXPECT_EQ(view<PetAwakenDupView>().getChosenStage(), 6);
    advance(1s);
    inspect<PetAwakenDupView>();
    openPage(2);
    EXPECT_EQ(view<PetAwakenDupView>().getChosenStage(), 2);
    // Stage 2 lies below the highest passed stage, so the button offers a sweep instead of a
    // fight.
    EXPECT_EQ(textOf("btnStart"), "扫荡");
    click("btnStart");
    EXPECT_EQ(lastSent<CS_CHALLENGE>().dup_id, 2);
}

TEST_F(PetAwaken, APassedStageAtItsDayLimitRefusesTheSweep) {
    // Three passes of stage 2 meet its limit of 3, although three challenges are still left in
    // general.
    receiveState(3, 5, {}, 0, 5, {{2, 3}});
    openPage(2);
    click("btnStart");
    EXPECT_TRUE(showsText("该关卡每日最多通过3次"));
    EXPECT_TRUE(sent<CS_CHALLENGE>().empty());
}

// A sent challenge holds back further ones until it is settled. The test goes through the three
// ways of settling it in turn: a result, an error that names the request, and time running out.
TEST_F(PetAwaken, ASecondTapOnASweepBeforeItsAnswerSpendsNothing) {
    receiveState(3, 5);
    openPage(2);
    click("btnStart");
    click("btnStart");
    EXPECT_EQ(sent<CS_CHALLENGE>().size(), 1U);
    receive(SC_CHALLENGE_RES{.dup_id = 2, .report = {.result = 1}, .pass_type = 1});
    advance(0.1s);
    close<PetAwakenDupSuccessView>();
    click("btnStart");
    EXPECT_EQ(sent<CS_CHALLENGE>().size(), 2U) << "the result frees the next sweep";
    // The error is matched to the challenge by the id of the packet it refuses.
    receive(SC_SYS_ERROR{.packet_id = CS_CHALLENGE::ID, .text_id = 33714});
    click("btnStart");
    EXPECT_EQ(sent<CS_CHALLENGE>().size(), 3U) << "so does a refusal";
    advance(11s);
    click("btnStart");
    EXPECT_EQ(sent<CS_CHALLENGE>().size(), 4U) << "and a wait in which no answer came";
}

TEST_F(PetAwaken, NothingLeftSaysWhetherMoreCanBeBought) {
    // Five of five purchases are used, so nothing can be bought and the notice speaks of the day's
    // end; with two of five further down it offers a purchase.
    receiveState(0, 5, {}, 5, 5);
    openPage();
    click("btnStart");
    EXPECT_TRUE(showsText("今日挑战次数已用完"));
    advance(3s);
    receiveState(0, 5, {}, 2, 5);
    click("btnStart");
    EXPECT_TRUE(showsText("可购买挑战次数"));
    advance(3s);
    click("wtHeader/btnAdd");
    EXPECT_TRUE(showsText("是否花费40元宝")) << "20 and 10 for each one bought before";
}

TEST_F(PetAwaken, APurchaseAnsweredAfterAQuickPressTakesBackTheShortage) {
    receiveState(0, 5, {}, 0, 5);
    // Set directly in the player's data so that the purchase can be paid for and its request goes
    // out.
    MainPlayData::get().gold = 1000;
    openPage();
    click("wtHeader/btnAdd");
    click("btn_sure");
    ASSERT_EQ(sent<CS_BUY_CHALLENGE_TIMES>().size(), 1U);
    // Pressed while the purchase is still unanswered, so the count is still 0 and the shortage is
    // true at that moment.
    click("btnStart");
    ASSERT_TRUE(showsText("挑战次数不足，可购买挑战次数"));
    receive(SC_BUY_CHALLENGE_TIMES{.result = 0, .remain_times = 1, .buy_times = 1, .can_buy_times = 5});
    advance(0.5s);
    inspect<PetAwakenDupView>("bought-after-a-press");
    EXPECT_FALSE(showsText("挑战次数不足")) << "a challenge was bought after it was said";
    EXPECT_TRUE(showsText("购买成功"));
    EXPECT_FALSE(widget<zel::Button>("btnStart").isGrayEnabled());

    advance(3s);
    // Back to no challenges with one purchase made, so that the second half can end the shortage
    // by a key instead of by buying.
    receiveState(0, 5, {}, 1, 5);
    click("btnStart");
    advance(0.2s);
    ASSERT_TRUE(showsText("挑战次数不足，可购买挑战次数"));
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = 1, .tid = 2400001, .count = 1, .pos = 1}}});
    advance(0.2s);
    EXPECT_FALSE(showsText("挑战次数不足")) << "a key stands for a challenge";
    EXPECT_FALSE(widget<zel::Button>("btnStart").isGrayEnabled());
}

TEST_F(PetAwaken, ASweepOpensItsResultAtOnceAndAFightAfterItsReplay) {
    receiveState(3, 5);
    openPage(2);  // the stage swept, whose page the result stands over
    advance(1s);
    // pass_type 1 marks a sweep: its result comes without a battle to replay. The later answer for
    // stage 6 has no such mark and carries a report, so the battle screen opens first.
    receive(SC_CHALLENGE_RES{
        .dup_id = 2, .report = {.result = 1}, .reward_list = {{.tid = 2050001, .num = 2}}, .pass_type = 1});
    EXPECT_FALSE(isOpen<PetFightView>());
    advance(0.1s);
    ASSERT_TRUE(isOpen<PetAwakenDupSuccessView>());
    inspect<PetAwakenDupSuccessView>();
    click("btnContinue");
    EXPECT_EQ(lastSent<CS_CHALLENGE>().dup_id, 2) << "a sweep goes on with the same stage";

    // The last argument of duel() names the winning side; 2 is the enemy, which leads to the
    // window for a failure.
    receive(SC_CHALLENGE_RES{.dup_id = 6, .report = duel({attack(1, 1, 0, {hurt(2, 10)})}, 2), .pass_number = 12});
    ASSERT_TRUE(isOpen<PetFightView>());
    advanceUntil([&] { return isOpen<PetAwakenDupFailedView>(); });
    inspect<PetAwakenDupFailedView>();
    // Nobody touches the window here: it has to close by itself in this time and take the battle
    // screen with it.
    advance(10.5s);
    EXPECT_FALSE(isOpen<PetAwakenDupFailedView>());
    EXPECT_FALSE(isOpen<PetFightView>());
}

TEST_F(PetAwaken, ALanternSwungEitherWayComesBackToRest) {
    for (const bool towardsLargerX : {true, false}) {
        LanternSwing swing;
        swing.start(1, towardsLargerX);
        float peak = 0;
        for (int frame = 0; frame < 100 && swing.isSwinging(); ++frame) {
            swing.step();
            // The two directions give angles of opposite sign, so the size of the angle is
            // compared.
            peak = std::max(peak, std::abs(swing.angle(0)));
        }
        EXPECT_FALSE(swing.isSwinging());
        // Compared exactly: a lantern left at a tiny angle would hang askew once the stepping
        // stops.
        EXPECT_EQ(swing.angle(0), 0);
        EXPECT_GE(peak, LanternSwing::Peak);
    }
}

}  // namespace
