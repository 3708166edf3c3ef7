// The welfare window against the development server: from the HUD's welfare button the player buys the investment
// plan and claims a day, the server's next day brings the next, and the hundred-times gift's advert board by the
// welfare button leads to the gift, which is bought once; neither is sold below the level of its function.
#include <fmt/format.h>

#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/HundredProtocol.h"
#include "protocol/InvestPlanProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"
#include "texts/hundredfeedback.h"
#include "texts/mergeactivity.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/hundredfeedback/view/HundredAdboardView.h"
#include "zelgame/hundredfeedback/view/HundredView.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"
#include "zelgame/investPlan/view/InvestPlanView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/welfare/view/WelfareView.h"

namespace {

/// The second record of the plan's first two days.
constexpr int EXP_PILL = 1040003;
constexpr int FEATURED = 11010103;

class WelfarePlay : public AgainstServer {
protected:
    WelfarePlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 30");
        gm("gold 3000");
        advanceUntil([] { return InvestPlanController::getModel().isOpenInvestPlan(); });
        advance(6s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    static InvestPlanModel& plan() { return InvestPlanController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }

    void buyFromTheWelfareButton() {
        click("btnWelfare");
        advance(0.5s);
        ASSERT_TRUE(isOpen<InvestPlanView>());
        click("btnInvest");
        advance(0.3s);
        click("btn_sure");
        advanceUntil([] { return plan().getInvestStatus() == 1; });
        advance(0.5s);
    }

    void claimDay(int day) {
        const auto before = held(EXP_PILL);
        click(fmt::format("pv1/{}/wt1/btnGetAward", day - 1));
        advanceUntil([&] { return held(EXP_PILL) > before; });
        if (isOpen<GetItemView>()) close<GetItemView>();
        advance(0.3s);
    }
};

TEST_F(WelfarePlay, ThePlanIsBoughtAndItsDaysClaimedAsTheServersDaysGoBy) {
    const auto gold = MainPlayData::get().gold;
    buyFromTheWelfareButton();
    EXPECT_EQ(MainPlayData::get().gold, gold - 888);
    EXPECT_EQ(plan().getInvestAwardDay(), 1);

    claimDay(1);
    EXPECT_TRUE(InvestPlanModel::isCanAwardByIndex(1, plan().getAwarded()));
    // A second claim of the day, as a stale client would send it, gives nothing.
    const auto pills = held(EXP_PILL);
    InvestPlanController::get().reqInvestAward(1, 0);
    advance(1s);
    EXPECT_EQ(held(EXP_PILL), pills);
    // The VIP award waits for the plan's VIP level.
    InvestPlanController::get().reqInvestAward(1, 1);
    advance(1s);
    EXPECT_EQ(plan().getVipAwarded(), 0);

    gm("newday");
    advanceUntil([] { return plan().getInvestAwardDay() == 2; });
    advance(0.5s);
    claimDay(2);
    EXPECT_FALSE(InvestPlanController::get().showRedDot());
}

TEST_F(WelfarePlay, AVipLevelReachedAfterADaysAwardBringsTheDaysVipAwardBack) {
    buyFromTheWelfareButton();
    claimDay(1);
    EXPECT_FALSE(InvestPlanController::get().showRedDot());

    gm("vip 6");
    advanceUntil([] { return InvestPlanController::get().showRedDot(); });
    advance(0.5s);
    click("pv1/0/wt2/btnGetAward");
    advanceUntil([] { return InvestPlanModel::isCanAwardByIndex(1, plan().getVipAwarded()); });
    EXPECT_FALSE(InvestPlanController::get().showRedDot()) << "both of the day's awards are taken";
}

TEST_F(WelfarePlay, AfterItsLastDayIsClaimedThePlanStaysToMidnightAndThenLeavesTheWelfareWindow) {
    buyFromTheWelfareButton();
    for (int day = 1; day <= 7; ++day) {
        if (day > 1) {
            gm("newday");
            advanceUntil([day] { return plan().getInvestAwardDay() == day; });
            advance(0.5s);
        }
        claimDay(day);
    }
    EXPECT_TRUE(plan().isGetInvestPlanAllAward());
    EXPECT_TRUE(plan().isOpenInvestPlan()) << "to the end of the day of the last claim";
    game().ui().close<WelfareView>();

    gm("newday");
    advanceUntil([] { return !plan().isOpenInvestPlan(); });
    advance(0.5s);
    InvestPlanController::get().openEnter();
    advance(0.3s);
    EXPECT_TRUE(showsText("功能尚未开启"));
    EXPECT_FALSE(isOpen<InvestPlanView>());
}

// A stale or hostile client may ask for anything: the server refuses a claim before the purchase or before its day, a
// purchase without the gold and a second one, and gives and takes nothing for them.
TEST_F(WelfarePlay, ThePlansServerRefusesEarlyClaimsAndPurchasesItCannotTake) {
    auto& invest = InvestPlanController::get();
    const auto pills = held(EXP_PILL);
    invest.reqInvestAward(1, 0);
    gm("gold -100000");
    advanceUntil([] { return MainPlayData::get().gold == 0; });
    invest.reqInvest();
    advance(1s);
    EXPECT_EQ(plan().getInvestStatus(), 0);
    EXPECT_EQ(plan().getAwarded(), 0);

    gm("gold 1000");
    advanceUntil([] { return MainPlayData::get().gold == 1000; });
    invest.reqInvest();
    advanceUntil([] { return plan().getInvestStatus() == 1; });
    EXPECT_EQ(MainPlayData::get().gold, 112);
    invest.reqInvest();
    for (const int day : {2, 7, 0, 8}) invest.reqInvestAward(day, 0);
    advance(1s);
    EXPECT_EQ(MainPlayData::get().gold, 112) << "the plan is bought once";
    EXPECT_EQ(plan().getAwarded(), 0) << "no day but the first is reached";
    EXPECT_EQ(held(EXP_PILL), pills);
}

TEST_F(WelfarePlay, TheGiftsServerSellsItOnceAndOnlyForItsPrice) {
    gm("hundredgift 7");
    gm("gold -100000");
    advanceUntil([] { return MainPlayData::get().gold == 0 && HundredController::getModel().isOnSale(); });
    auto& gift = HundredController::get();
    gift.csHundredAward();
    advance(1s);
    EXPECT_FALSE(HundredController::getModel().isGotAward());
    EXPECT_EQ(held(FEATURED), 0);

    gm("gold 2000");
    advanceUntil([] { return MainPlayData::get().gold == 2000; });
    gift.csHundredAward();
    advanceUntil([] { return HundredController::getModel().isGotAward(); });
    gift.csHundredAward();
    advance(1s);
    EXPECT_EQ(MainPlayData::get().gold, 1020);
    EXPECT_EQ(held(FEATURED), 1);
}

TEST_F(WelfarePlay, ThePlanAndTheGiftAreSoldOnlyFromTheLevelOfTheirFunctions) {
    RawPlayer buyer(server, "buyer", RawPlayer::Unmade{});
    buyer.makeCharacter();
    buyer.gm("level 19");
    buyer.gm("gold 3000");
    buyer.gm("hundredgift 7");
    const auto refusalOf = [&](const auto& request) {
        buyer.forget();
        buyer.send(request);
        return buyer.lastRefusal();
    };
    const auto gold = [&] { return dev::baseData(buyer.session()).gold; };
    EXPECT_EQ(refusalOf(CS_INVEST{}), text::FunctionNotOpen);
    EXPECT_EQ(refusalOf(CS_HUNDRED_AWARD{}), text::FunctionNotOpen);
    EXPECT_EQ(gold(), 3000);
    buyer.gm("level 20");
    EXPECT_EQ(refusalOf(CS_INVEST{}), 0);
    EXPECT_EQ(refusalOf(CS_HUNDRED_AWARD{}), 0);
    EXPECT_LT(gold(), 3000);
}

// A purchase or a claim that the server cannot take is refused with why: the money short, bought already, the sale
// over, the day not reached, claimed already.
TEST_F(WelfarePlay, APurchaseOrAClaimOfThePlanOrTheGiftThatIsRefusedSaysWhy) {
    RawPlayer buyer(server, "buyer");
    buyer.gm("level 30");
    buyer.gm("hundredgift 7");
    const auto refusalOf = [this](RawPlayer& player, const auto& request) {
        player.forget();
        player.send(request);
        advance(0.5s);
        return player.lastRefusal();
    };
    dev::baseData(buyer.session()).gold = 0;
    EXPECT_EQ(refusalOf(buyer, CS_INVEST{}), text::NotEnoughGold);
    EXPECT_EQ(refusalOf(buyer, CS_HUNDRED_AWARD{}), text::NotEnoughGold);
    dev::baseData(buyer.session()).gold = 10000;
    EXPECT_EQ(refusalOf(buyer, CS_INVEST{}), 0);
    EXPECT_EQ(refusalOf(buyer, CS_HUNDRED_AWARD{}), 0);
    EXPECT_EQ(refusalOf(buyer, CS_INVEST{}), text::InvestBought);
    EXPECT_EQ(refusalOf(buyer, CS_HUNDRED_AWARD{}), text::HundredBought);
    // A day's award: its day not reached, its VIP award below the plan's VIP level, and a second claim.
    EXPECT_EQ(refusalOf(buyer, CS_INVEST_AWARD{.day = 2, .kind = 0}), text::AwardConditionNotMet);
    EXPECT_EQ(refusalOf(buyer, CS_INVEST_AWARD{.day = 1, .kind = 1}), text::AwardConditionNotMet);
    EXPECT_EQ(refusalOf(buyer, CS_INVEST_AWARD{.day = 1, .kind = 0}), 0);
    EXPECT_EQ(refusalOf(buyer, CS_INVEST_AWARD{.day = 1, .kind = 0}), text::Claimed);

    RawPlayer late(server, "late");
    late.gm("level 30");
    late.gm("gold 10000");
    late.gm("hundredgift 0");
    late.gm("offerday 31");  // the plan's thirty days of sale are over
    advance(0.5s);
    EXPECT_EQ(refusalOf(late, CS_INVEST{}), text::ActivityUnavailable);
    EXPECT_EQ(refusalOf(late, CS_HUNDRED_AWARD{}), text::ActivityUnavailable);
    EXPECT_EQ(dev::baseData(late.session()).gold, 10000);
}

TEST_F(WelfarePlay, TheGiftsBoardStandsByTheWelfareButtonAndLeadsToTheGift) {
    gm("hundredgift 7");
    advanceUntil([this] { return isOpen<HundredAdboardView>(); });
    advance(1s);
    const auto board = widget<zel::Widget>("panel").getDerivedPosition();
    const auto button = widget<zel::Widget>("btnWelfare").getDerivedPosition();
    EXPECT_LT(board.x, button.x) << "the board stands left of the welfare button";
    EXPECT_LT(board.y, button.y) << "and below it";

    click("imgBg");
    advance(0.5s);
    ASSERT_TRUE(isOpen<HundredView>());
    EXPECT_FALSE(isOpen<HundredAdboardView>());
    click("btnBuy");
    advance(0.3s);
    click("btn_sure");
    advanceUntil([] { return HundredController::getModel().isGotAward(); });
    EXPECT_EQ(held(FEATURED), 1);
    advance(0.5s);
    if (isOpen<GetItemView>()) close<GetItemView>();
    EXPECT_TRUE(isVisible("imgGot"));
}

}  // namespace
