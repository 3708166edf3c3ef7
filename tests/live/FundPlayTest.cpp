// The extraterritorial fund against the development server: the HUD's recharge folder opens it, the server allows
// a purchase that the recharge stand-in then pays, and the day's and the one-time awards are taken into the bag.
#include <fmt/format.h>

#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/extraterritorialInvest/view/ExtraterritorialInvestView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

/// The one-time award's records: bound gold and wing pills.
constexpr std::int64_t ONCE_BOUND_GOLD = 980;
constexpr int WING_PILL = 1050002;
/// The fund goods' worth in gold.
constexpr std::int64_t FUND_GOLD = 980;

class FundPlay : public AgainstServer {
protected:
    FundPlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 80");
        advance(8s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    static ExtraterritorialInvestModel& fund() { return ExtraterritorialInvestController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }

    void openFromTheHud() {
        click("btnCZDL");
        advance(0.5s);
        if (isOpen<ExtraterritorialInvestView>()) return;
        for (int at = 1; at <= 3; ++at) {
            const auto path = fmt::format("wtSonBtns/imgAllBtns/btn{}", at);
            if (widget<zel::Widget>(path).getBackground() != "img_invest.png") continue;
            click(path);
            advance(0.5s);
            return;
        }
        FAIL() << "the recharge folder has no fund button";
    }
};

TEST_F(FundPlay, TheFundIsBoughtAndItsDayAndOneTimeAwardsAreTaken) {
    openFromTheHud();
    ASSERT_TRUE(isOpen<ExtraterritorialInvestView>());
    click("btnBuy");
    advance(1s);
    EXPECT_FALSE(fund().isBought()) << "the server allows it, and the platform takes the payment";
    const auto gold = MainPlayData::get().gold;
    gm("payfund");
    advanceUntil([] { return fund().isBought(); });
    EXPECT_EQ(fund().getCurrentDay(), 1);
    EXPECT_EQ(MainPlayData::get().gold, gold) << "the fund buys no gold";
    EXPECT_TRUE(fund().hasAwardCanReceive());

    const auto bonds = MainPlayData::get().bindGold;
    click("pgvAwards/0/wtTouch");
    advanceUntil([] { return fund().getReceiveCount() == 1; });
    advance(0.5s);
    EXPECT_GT(MainPlayData::get().bindGold, bonds) << "the first day gives bound gold";
    if (isOpen<GetItemView>()) close<GetItemView>();

    click("btnGet");
    advanceUntil([] { return fund().getHasReceiveAward(); });
    advance(0.5s);
    EXPECT_EQ(held(WING_PILL), 2);
    EXPECT_FALSE(fund().hasAwardCanReceive());
    if (isOpen<GetItemView>()) close<GetItemView>();

    // A purchase while days are left buys no second fund; what was paid comes as the goods' gold.
    const auto goldBefore = MainPlayData::get().gold;
    gm("payfund");
    advance(1s);
    EXPECT_EQ(fund().getReceiveCount(), 1);
    EXPECT_EQ(MainPlayData::get().gold, goldBefore + FUND_GOLD) << "a payment is never lost";

    gm("newday");
    advanceUntil([] { return fund().hasAwardCanReceive(); });
    EXPECT_EQ(fund().getCurrentDay(), 2);
}

// What the window would not send, a stale or hostile client may: the server refuses a claim before the purchase, a day
// still to come, a day outside the fund and a second one-time award, and gives nothing for them.
TEST_F(FundPlay, TheFundsServerRefusesClaimsThatAreNotDue) {
    auto& funds = ExtraterritorialInvestController::get();
    const auto pills = held(WING_PILL);
    const auto bonds = MainPlayData::get().bindGold;
    funds.reqOutsideFundsAward(1);
    funds.reqOutsideFundsOnceAward();
    advance(1s);
    EXPECT_EQ(held(WING_PILL), pills);
    EXPECT_EQ(MainPlayData::get().bindGold, bonds);

    gm("payfund");
    advanceUntil([] { return fund().isBought(); });
    for (const int day : {2, 15, 0, 16, -1}) funds.reqOutsideFundsAward(day);
    funds.reqOutsideFundsOnceAward();
    advanceUntil([] { return fund().getHasReceiveAward(); });
    funds.reqOutsideFundsOnceAward();
    advance(1s);
    EXPECT_EQ(fund().getReceiveCount(), 0);
    EXPECT_EQ(MainPlayData::get().bindGold, bonds + ONCE_BOUND_GOLD) << "one one-time award, and no day's gold";
    EXPECT_EQ(held(WING_PILL), pills + 2);
}

}  // namespace
