/*
 * Plays through the experience pool window: drawing, paying, critical draws with their countdown,
 * and the tips around them. Each test reports a pool state as the server would, opens the window
 * through the controller, then checks labels, sent messages and open windows as the clock
 * advances. The closing test checks the rules beneath the window with plain values.
 */
#include <gmock/gmock.h>

#include "protocol/PetProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/pool/ExpPoolRules.h"
#include "zelgame/pet/view/pool/PetExpPoolTips.h"
#include "zelgame/pet/view/pool/PetExpPoolView.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

using namespace std::chrono_literals;

class ExpPool : public InGame {
protected:
    // The purse holds 100 gold, enough for the default price of 20 but not for the 500 one test
    // asks.
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().equipSkillExp = 5000;
        MainPlayData::get().gold = 100;
        MainPlayData::get().bindGold = 0;
    }

    // The defaults describe a pool without any critical draws; a test names what differs.
    void report(int freeTimes, int critType = 0, std::int64_t critSeconds = 0, int critDraws = 0, int price = 20) {
        receive(SC_PET_SKILL_EXP_POOL_PANEL{.freeTimes = freeTimes,
                                            .buyCostGold = price,
                                            .nextCritType = critType,
                                            .nextCritTime = critSeconds,
                                            .skillExpCritTimes = critDraws});
    }

    PetExpPoolView& openPool() {
        PetController::get().openExpPoolView();
        return view<PetExpPoolView>();
    }

    static const PetModel& pool() { return PetModel::get(); }
};

TEST_F(ExpPool, AFreeDrawIsSentWithoutPriceConfirmationOrLock) {
    // A critical window is running as well, yet the free draws come first: no countdown, and the
    // plain 1000 instead of a multiple.
    report(2, 1, 600, 3);
    openPool();
    inspect<PetExpPoolView>("free");
    EXPECT_FALSE(isVisible("lblNeedGold"));
    EXPECT_FALSE(isVisible("lblCountDown"));
    EXPECT_EQ(textOf("blabGetExp"), "+1000");

    click("btnXiuLian");
    // Type 0 is the free draw; a paid one is sent as type 1.
    EXPECT_EQ(lastSent<CS_PET_SKILL_EXP_POOL_GET>().getType, 0);
    EXPECT_FALSE(isOpen<TipDialogView>());
}

TEST_F(ExpPool, APaidDrawShortOfGoldOffersTheRechargeAndSendsNothing) {
    report(0, 0, 0, 0, 500);
    openPool();
    EXPECT_TRUE(isVisible("lblNeedGold"));
    EXPECT_EQ(textOf("lblNeedGold"), "500");
    click("btnXiuLian");
    EXPECT_TRUE(sent<CS_PET_SKILL_EXP_POOL_GET>().empty());
    EXPECT_TRUE(isOpen<TipDialogView>());
    // A negative price is shown as 0, and the open window takes up the new report without being
    // reopened.
    report(0, 0, 0, 0, -5);
    EXPECT_EQ(textOf("lblNeedGold"), "0");
}

TEST_F(ExpPool, AMultipleCritDrawInFlightIsGuardedForThreeSeconds) {
    report(0, 1, 600, 3);
    openPool();
    inspect<PetExpPoolView>("crit");
    // Critical type 1 triples the plain 1000.
    EXPECT_EQ(textOf("blabGetExp"), "+3000");
    EXPECT_TRUE(isVisible("lblCountDown"));
    EXPECT_THAT(textOf("lblCountDown"), testing::HasSubstr("3"));

    click("btnXiuLian");
    EXPECT_EQ(lastSent<CS_PET_SKILL_EXP_POOL_GET>().getType, 1);
    // No reply has come, so the second click gets a message instead of another request. The clock
    // then passes three seconds and the same click is sent again.
    click("btnXiuLian");
    EXPECT_TRUE(showsText("修炼中"));
    EXPECT_EQ(sent<CS_PET_SKILL_EXP_POOL_GET>().size(), 1U);
    advance(3.1s);
    click("btnXiuLian");
    EXPECT_EQ(sent<CS_PET_SKILL_EXP_POOL_GET>().size(), 2U);
}

TEST_F(ExpPool, AResultFliesIntoTheTotalWhichCountsUpToTheNewTotal) {
    report(1);
    auto& window = openPool();
    click("btnXiuLian");
    // The player's total is already 5007 when the reply arrives, but the label must stay at 5000
    // until the flying result lands.
    MainPlayData::get().equipSkillExp = 5007;
    receive(SC_PET_SKILL_EXP_POOL_GET{.getType = 0, .getAddType = 1, .getAddExp = 7, .times = 2});
    EXPECT_EQ(textOf("lblHaveExp"), "5000");
    EXPECT_EQ(textOf("blabGetExp"), "+3000");
    EXPECT_EQ(pool().getSkillExpCritTimes(), 2);
    advanceUntil([&] { return textOf("lblHaveExp") == "5007"; });
    // Another second shows that the count has stopped at the total and does not run past it.
    advance(1s);
    EXPECT_EQ(textOf("lblHaveExp"), "5007");
    EXPECT_FALSE(window.isDrawGuarded());
}

TEST_F(ExpPool, ACritWindowThatPassesWhileOpenEndsWithinASecond) {
    report(0, 1, 2, 3);
    openPool();
    EXPECT_TRUE(isVisible("lblCountDown"));
    // The window lasts two seconds and no further report comes, so the client itself must clear
    // the type and the draws left.
    advance(4s);
    EXPECT_FALSE(isVisible("lblCountDown"));
    EXPECT_EQ(textOf("blabGetExp"), "+1000");
    EXPECT_EQ(pool().getNextCritType(), 0);
    EXPECT_EQ(pool().getSkillExpCritTimes(), 0);
}

TEST_F(ExpPool, ClosingWithCritDrawsLeftRemindsAndTheReminderGoesWithTheWindow) {
    report(0, 1, 3, 2);
    openPool();
    // The first close brings up the reminder and leaves the pool open.
    click("btnClose");
    EXPECT_TRUE(isOpen<PetExpPoolView>());
    ASSERT_TRUE(isOpen<PetExpPoolTipView>());
    inspect<PetExpPoolTipView>();
    // Buying with the pool open only closes the reminder.
    click("btnBuy");
    EXPECT_FALSE(isOpen<PetExpPoolTipView>());
    EXPECT_TRUE(isOpen<PetExpPoolView>());

    PetController::get().openPetExpPoolTipView();
    // The critical window had three seconds. Once it has passed, the reminder goes by itself, and
    // the next close is no longer held up.
    advance(5s);
    EXPECT_FALSE(isOpen<PetExpPoolTipView>());
    click("btnClose");
    EXPECT_FALSE(isOpen<PetExpPoolView>());
}

TEST_F(ExpPool, TheResultTipShowsItsKindAndClosesAfterFourSeconds) {
    PetController::get().openExpPoolNormalMultipleView({.getType = 1, .getAddType = 2, .getAddExp = 5000});
    inspect<PetExpPoolNormalTipView>();
    EXPECT_EQ(textOf("blab2"), "5000");
    // Checking at 3.5 and again at 4.5 seconds brackets the closing time without depending on the
    // exact frame.
    advance(3.5s);
    EXPECT_TRUE(isOpen<PetExpPoolNormalTipView>());
    advance(1s);
    EXPECT_FALSE(isOpen<PetExpPoolNormalTipView>());
}

TEST_F(ExpPool, TheCheckTipLeadsToTheManualAndClosesThePool) {
    report(1);
    openPool();
    game().ui().open("PetExpPoolCheckTipView");
    inspect<PetExpPoolCheckTipView>();
    click("btn_tisheng");
    EXPECT_FALSE(isOpen<PetExpPoolCheckTipView>());
    EXPECT_FALSE(isOpen<PetExpPoolView>());
}

TEST(ExpPoolRules, ShowTheStateAndCountUpWithoutPassingTheTotal) {
    using namespace ExpPoolRules;
    struct Case {
        PoolState state;
        std::string_view picture;
        bool marks;
    };
    // The state holds the free draws and then the critical type. A free draw hides the critical
    // picture, as in the first case, and only type 1 without free draws shows the marks.
    for (const Case& c : {Case{{1, 1}, "xiulian_word02.png", false}, Case{{0, 0}, "xiulian_word03.png", false},
                          Case{{0, 1}, "xiulian_word03.png", true}, Case{{0, 2}, "xiulian_meishuzi05.png", false},
                          Case{{0, 3}, "xiulian_meishuzi04.png", false}}) {
        EXPECT_EQ(buttonPicture(c.state), c.picture) << c.state.freeTimes << c.state.nextCritType;
        EXPECT_EQ(showsCritMarks(c.state), c.marks);
    }
    // With time left, the countdown needs a second argument above zero and a third of zero; a
    // negative time counts as passed.
    EXPECT_EQ(countdownOf(10, 2, 0), Countdown::Shown);
    EXPECT_EQ(countdownOf(10, 0, 0), Countdown::Hidden);
    EXPECT_EQ(countdownOf(10, 2, 1), Countdown::Hidden);
    EXPECT_EQ(countdownOf(-1, 2, 0), Countdown::Passed);
    // The step is a tenth of the amount but at least 1, since 7 / 10 would round down to 0 and the
    // count would never move.
    EXPECT_EQ(countUpStep(7), 1);
    EXPECT_EQ(countUpStep(3000), 300);
    // 95 + 10 would pass the total and is cut to 100; a value already above it is brought back.
    EXPECT_EQ(countUp(95, 10, 100), 100);
    EXPECT_EQ(countUp(120, 10, 100), 100);
    EXPECT_EQ(priceColour(30, 29), "#fc1b1b");
    EXPECT_FALSE(drawSound(4));
}

}  // namespace
