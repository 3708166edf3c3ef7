// The recharge feedback frame against the development server: with a cycle running, the HUD's recharge folder opens
// it, a payment through the recharge stand-in raises today's pay, the cycle's total and the days paid, and each of
// the three tabs claims into the bag.
#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "protocol/PayFeedbackProtocol.h"
#include "protocol/WelfareProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"
#include "zelgame/cyclePayFeedback/view/CyclePayFeedbackView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/payfeedback/view/AccPayFeedbackView.h"
#include "zelgame/payfeedback/view/PayFeedbackView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/WelfareModel.h"
#include "zelgame/welfare/view/NDaysPayView.h"

namespace {

constexpr int PAID_BOOK = 1140001;
/// The first row of the cycle's first day, which asks for 60 gold.
constexpr int FIRST_DAY_ROW = 101;

class PayFeedbackPlay : public AgainstServer {
protected:
    PayFeedbackPlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("cycle 1");
        advanceUntil([] { return PayFeedbackController::get().isOpen(); });
        advance(6s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }

    /// The recharge folder of the HUD, then its recharge feedback button.
    void openFromTheHud() {
        click("btnCZDL");
        advance(0.5s);
        if (isOpen<PayFeedbackView>()) return;
        for (int at = 1; at <= 3; ++at) {
            const auto path = fmt::format("wtSonBtns/imgAllBtns/btn{}", at);
            if (widget<zel::Widget>(path).getBackground() != "img_hudchargemore.png") continue;
            click(path);
            advance(0.5s);
            return;
        }
        FAIL() << "the recharge folder has no recharge feedback button";
    }

    /// Asks for the first reward of each tab, as a stale client would, and lets the server answer.
    void claimEveryFirstRow() {
        PayFeedbackController::get().csCyclePayFeedbackAward(1);
        CyclePayFeedbackController::get().requsetGetAward(FIRST_DAY_ROW);
        WelfareController::get().requsetCyclePaySign(1);
        advance(1s);
    }

    /// Claims the first row of the page shown and waits for its rewards.
    void claimFirstRow(int tid) {
        const auto before = held(tid);
        click("lvList/0/wt4/btnGet");
        advanceUntil([&] { return held(tid) > before; });
        if (isOpen<GetItemView>()) close<GetItemView>();
        advance(0.3s);
    }
};

TEST_F(PayFeedbackPlay, APaymentIsClaimedOnEachOfTheThreeTabs) {
    openFromTheHud();
    ASSERT_TRUE(isOpen<PayFeedbackView>());

    gm("pay 300");
    advanceUntil([] { return PayFeedbackController::getModel().getAPRTodayMyPayNum() == 300; });
    advanceUntil([] { return WelfareController::getModel().getNDaysPayData().payAccDay == 1; });
    EXPECT_EQ(CyclePayFeedbackController::getModel().getTotalCharge(), 300);

    click("tab2");
    advance(0.5s);
    ASSERT_TRUE(isOpen<AccPayFeedbackView>());
    claimFirstRow(PAID_BOOK);
    EXPECT_EQ(PayFeedbackController::getModel().getAPRAwardState(1), AwardClaimState::AlreadyGot);

    click("tab1");
    advance(0.5s);
    ASSERT_TRUE(isOpen<CyclePayFeedbackView>());
    EXPECT_TRUE(CyclePayFeedbackController::get().checkHasAwardInOneDay(1));
    claimFirstRow(PAID_BOOK);

    click("tab3");
    advance(0.5s);
    ASSERT_TRUE(isOpen<NDaysPayView>());
    claimFirstRow(PAID_BOOK);
    EXPECT_EQ(WelfareController::getModel().getNDaysPayState(1), AwardClaimState::AlreadyGot);
    EXPECT_EQ(WelfareController::getModel().getNDaysPayState(2), AwardClaimState::CanNotGet);
    close<PayFeedbackView>();

    // A new day starts today's pay again; the cycle's total and the days paid go on.
    gm("newday");
    advanceUntil([] { return PayFeedbackController::getModel().getAPRTodayMyPayNum() == 0; });
    EXPECT_EQ(CyclePayFeedbackController::getModel().getTotalCharge(), 300);
    gm("pay 60");
    advanceUntil([] { return WelfareController::getModel().getNDaysPayData().payAccDay == 2; });
    EXPECT_EQ(PayFeedbackController::getModel().getAPRTodayMyPayNum(), 60);
    EXPECT_EQ(CyclePayFeedbackController::getModel().getTotalCharge(), 360);
}

// Each rebate counts a payment and pays a claim only while its kind of the cycle is open: not after the cycle's end,
// though today's pay stays reached until midnight, and not in a cycle that runs none of the three.
TEST_F(PayFeedbackPlay, NoRebateCountsAPaymentOrPaysAClaimOutsideItsKindOfTheCycle) {
    gm("pay 300");
    advanceUntil([] { return PayFeedbackController::getModel().getAPRTodayMyPayNum() == 300; });
    gm("cycleend");
    advanceUntil([] { return !PayFeedbackController::get().isOpen(); });
    const auto books = held(PAID_BOOK);
    claimEveryFirstRow();
    EXPECT_EQ(held(PAID_BOOK), books) << "the cycle has ended";
    EXPECT_NE(PayFeedbackController::getModel().getAPRAwardState(1), AwardClaimState::AlreadyGot);

    gm("cycle 2");
    advanceUntil([] { return LoopActivityController::get().getLoopNum() == 2; });
    const auto gold = MainPlayData::get().getGold();
    gm("pay 60");
    advanceUntil([&] { return MainPlayData::get().getGold() > gold; });
    advance(0.5s);
    EXPECT_EQ(PayFeedbackController::getModel().getAPRTodayMyPayNum(), 300);
    EXPECT_EQ(WelfareController::getModel().getNDaysPayData().payAccDay, 0);
    EXPECT_EQ(CyclePayFeedbackController::getModel().getTotalCharge(), 0);
    claimEveryFirstRow();
    EXPECT_EQ(held(PAID_BOOK), books) << "this cycle runs none of the rebates";
}

// The server owns the cycle's rows: a row of a day still to come is refused although the total reaches it, and a row is
// claimed once, whatever a stale client asks.
TEST_F(PayFeedbackPlay, TheCyclesDayRowsAreRefusedBeforeTheirDayAndOnceClaimed) {
    constexpr int FIRST_DAYS_ROW = 101;
    constexpr int SECOND_DAYS_ROW = 201;
    gm("pay 680");
    advanceUntil([] { return CyclePayFeedbackController::getModel().getTotalCharge() == 680; });
    auto& cycle = CyclePayFeedbackController::get();
    const auto books = held(PAID_BOOK);
    cycle.requsetGetAward(SECOND_DAYS_ROW);
    advance(1s);
    EXPECT_EQ(held(PAID_BOOK), books);

    cycle.requsetGetAward(FIRST_DAYS_ROW);
    advanceUntil([&] { return held(PAID_BOOK) > books; });
    const auto claimed = held(PAID_BOOK);
    cycle.requsetGetAward(FIRST_DAYS_ROW);
    advance(1s);
    EXPECT_EQ(held(PAID_BOOK), claimed);

    gm("newday");
    advanceUntil([] { return CyclePayFeedbackController::get().checkHasAwardInOneDay(2); });
    cycle.requsetGetAward(SECOND_DAYS_ROW);
    advanceUntil([&] { return held(PAID_BOOK) > claimed; });
}

}  // namespace

// Below the recharge feedback's level its window is closed, and the server pays none of its claims for a payment that
// the running cycle counts; at that level the same claims are paid.
TEST_F(PayFeedbackPlay, BelowTheFeedbacksLevelNoRebateIsPaid) {
    RawPlayer novice(server, "novice", RawPlayer::Unmade{});
    novice.makeCharacter();
    const auto order = server.payDesk()->place(novice.id(), "pay6", 600, server.wholeNow());
    ASSERT_TRUE(order);
    ASSERT_EQ(server.payDesk()->notify(*order, "pay6", 600), dev::PayDesk::Notice::Credited);
    advance(1s);
    dev::Bag& bag = server.topic<dev::Bag>();
    const std::int64_t books = bag.count(novice.session(), PAID_BOOK);
    const auto claimAll = [&] {
        novice.send(CS_CYCLE_PAY_FEEDBACK_AWARD{.id = 1});
        novice.send(CS_CYCLE_ACC_PAY_FEEDBACK{.id = FIRST_DAY_ROW});
        novice.send(CS_NDAYS_PAY_SIGN{.day = 1});
    };
    claimAll();
    EXPECT_EQ(bag.count(novice.session(), PAID_BOOK), books);
    novice.gm("level 30");
    claimAll();
    EXPECT_GT(bag.count(novice.session(), PAID_BOOK), books);
}
