// The operating activities against the development server: from the HUD's button, a payment through the recharge
// stand-in raises the pay rebate, a claim fills the bag, and the sale's gold counts for the cost rebate once it opens.
#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ShopProtocol.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/view/OperateActivityAccPayOrCostView.h"
#include "zelgame/operateactivity/view/OperateActivityLimitBuyView.h"
#include "zelgame/operateactivity/view/OperateActivityView.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

using namespace OperateActivityDefine;

// The item the pay rebate's first row pays, two to a claim; the tests read the bag's count of it
// to tell a paid claim from a refused one.
constexpr int REBATE_BOOK = 1140001;
constexpr int UPGRADE_PILL = 1040001;

// Each test starts from a level 30 player with 2000 gold and the top windows closed, and it
// compares later counts with values read beforehand rather than with fixed totals.
class OperateActivityPlay : public AgainstServer {
protected:
    OperateActivityPlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        // The base set-up goes first, since the commands below need the server and the player it
        // provides.
        AgainstServer::SetUp();
        gm("level 30");
        gm("gold 2000");
        // Gives the commands time to reach the client before the windows are closed, so that one
        // opened by the new level does not stay over the HUD's buttons.
        advance(1s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    static OperateActivityModel& model() { return OperateActivityController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    // The first row in the order shown, not the row with index 1: a claimed row moves to the end,
    // so after a claim this reads the next row. The list must not be empty, because at(0) throws
    // on an empty one.
    static int firstStatus(int type) { return model().getAccPayOrCostItemList(type).at(0).status; }
};

TEST_F(OperateActivityPlay, APaymentRaisesThePayRebateAndAClaimFillsTheBagOnce) {
    ASSERT_TRUE(model().isOpen());
    click("btnOperateActivity");
    advance(0.5s);
    ASSERT_TRUE(isOpen<OperateActivityAccPayOrCostView>());
    EXPECT_EQ(firstStatus(TypeAccPay), AwardClaimState::CanNotGet);

    gm("pay 300");
    // The total comes from the server's answer, so the test waits for the model and then gives the
    // page half a second to draw it.
    advanceUntil([] { return model().getCurValByType(TypeAccPay) == 300; });
    advance(0.5s);
    EXPECT_TRUE(showsText("300")) << "the page shows the new total";
    EXPECT_EQ(firstStatus(TypeAccPay), AwardClaimState::CanGet);
    EXPECT_TRUE(model().isRedOnFunc());

    const auto books = held(REBATE_BOOK);
    click("pgvList/0/btnGet");
    // Waits for any increase, not for two books, so that a wrong number fails the exact check
    // below instead of running out the wait.
    advanceUntil([&] { return held(REBATE_BOOK) > books; });
    EXPECT_EQ(held(REBATE_BOOK), books + 2) << "the 60-gold row gives two books";
    // A claim sent again, as a stale client would, gives nothing more.
    OperateActivityController::get().csGetAccPayAward(model().getActivityTypeToID(TypeAccPay), 1);
    // A refusal changes nothing that could be waited for, so a fixed second is allowed for the
    // answer before the count is read again.
    advance(1s);
    EXPECT_EQ(held(REBATE_BOOK), books + 2);
    EXPECT_TRUE(showsText(lang(text::Claimed))) << "the server says why";

    // Back in the game after a return to login, the claimed row is still claimed.
    returnToLogin();
    logIn("first");
    advanceUntil([] { return model().getCurValByType(TypeAccPay) == 300; });
    const auto& rows = model().getAccPayOrCostItemList(TypeAccPay);
    // Index 1 is the row claimed before the logout, and it stands last because claimed rows are
    // ordered behind the others.
    EXPECT_EQ(rows.back().index, 1);
    EXPECT_EQ(rows.back().status, AwardClaimState::AlreadyGot);
}

// The server owns the rules: a row not reached pays nothing, and once the activities have ended neither a reached row
// nor the sale gives or takes anything.
TEST_F(OperateActivityPlay, TheServerRefusesARowNotReachedAndEveryRequestOfAnEndedActivity) {
    // Both ids are read while the activities are open, because they are used again after the end.
    const int rebate = model().getActivityTypeToID(TypeAccPay);
    const int sale = model().getActivityTypeToID(TypeLimitBuy);
    const auto books = held(REBATE_BOOK);
    OperateActivityController::get().csGetAccPayAward(rebate, 1);
    advance(1s);
    EXPECT_EQ(held(REBATE_BOOK), books);
    EXPECT_EQ(firstStatus(TypeAccPay), AwardClaimState::CanNotGet);
    EXPECT_TRUE(showsText(lang(text::AwardConditionNotMet))) << "the server says why";

    gm("pay 300");
    // The row has to be reached before the activities end; otherwise the later refusal could come
    // from the unmet condition and would prove nothing about the end.
    advanceUntil([] { return firstStatus(TypeAccPay) == AwardClaimState::CanGet; });
    clock.advance(7 * Time::DAY);
    advanceUntil([] { return !model().isCanShowActivity(TypeAccPay) && !model().isCanShowActivity(TypeLimitBuy); });
    // Read after the payment, so that gold the payment brought is not taken for a change made by
    // the sale request.
    const auto gold = MainPlayData::get().getGold();
    OperateActivityController::get().csGetAccPayAward(rebate, 1);
    OperateActivityController::get().csLimitSaleBuy(sale, 1, 1);
    advance(1s);
    EXPECT_EQ(held(REBATE_BOOK), books);
    EXPECT_EQ(MainPlayData::get().getGold(), gold);
    EXPECT_EQ(firstStatus(TypeAccPay), AwardClaimState::CanGet) << "the row was not taken";
}

// The game master's opening of all pays nothing: the rebate's page, the VIP experience and the opening week's pay of
// the day all read nothing, and a payment then moves each of them alike.
TEST_F(OperateActivityPlay, AfterTheOpeningOfAllEveryPayCounterReadsNothingPaidUntilAPaymentMovesThemAlike) {
    gm("openday 1");
    gm("all");
    advance(3s);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    // Opens the page by its type, without going through the HUD's button.
    OperateActivityController::get().openEnter(TypeAccPay);
    advance(0.5s);
    ASSERT_TRUE(isOpen<OperateActivityAccPayOrCostView>());
    EXPECT_TRUE(showsText("累计充值：<font color='#ffd700'>0</font>元宝")) << textOf("rlTotal");
    inspect<OperateActivityAccPayOrCostView>("after the opening of all");
    EXPECT_EQ(firstStatus(TypeAccPay), AwardClaimState::CanNotGet);
    EXPECT_EQ(VipController::getModel().getVipExp(), 0);
    EXPECT_EQ(OpenActivityController::getModel().accPayRebate().getAPRTodayMyPayNum(), 0);

    gm("pay 60");
    // Waits on the rebate's counter alone; the half second after it lets the page, the VIP
    // experience and the opening week's counter follow.
    advanceUntil([] { return model().getCurValByType(TypeAccPay) == 60; });
    advance(0.5s);
    EXPECT_TRUE(showsText("累计充值：<font color='#ffd700'>60</font>元宝")) << textOf("rlTotal");
    EXPECT_EQ(VipController::getModel().getVipExp(), 60);
    EXPECT_EQ(OpenActivityController::getModel().accPayRebate().getAPRTodayMyPayNum(), 60);
}

// The sale is shown from level 15: below it the server sells nothing of it either, whatever a client asks.
TEST_F(OperateActivityPlay, TheSaleSellsNothingBelowItsShowLevel) {
    // A raw player sends the protocol's messages itself, so no client page can hold the request
    // back and the refusal has to come from the server.
    RawPlayer buyer(server, "low");
    buyer.gm("level 14");
    buyer.gm("gold 2000");
    const auto buy = [&] {
        // Earlier answers are dropped first, so a purchase message found afterwards belongs to
        // this request. The result is read straight after sending, without advancing the time.
        buyer.forget();
        buyer.send(CS_LIMIT_SALE_BUY{.record_id = model().getActivityTypeToID(TypeLimitBuy), .cycle = 1, .id = 1});
        return !buyer.received<SC_SHOP_BUY_INFO1>().empty();
    };
    // Reads the server's own record of the buyer's gold, as the client's model belongs to the
    // other player.
    const auto gold = [&] { return server.topic<dev::Players>().get(buyer.character(), AttributeConsts::UPDATE_GOLD); };
    EXPECT_FALSE(buy()) << "at level 14";
    EXPECT_EQ(gold(), 2000);
    buyer.gm("level 15");
    EXPECT_TRUE(buy());
    EXPECT_EQ(gold(), 2000 - 100);
}

// A sale item with a time limit lasts that long from its purchase, and then runs out.
TEST_F(OperateActivityPlay, ATimedSaleItemLastsItsTimeFromThePurchase) {
    // The sale's entry 3 gives three of the timed item in one purchase, each lasting 7200.
    constexpr int TIMED_ENTRY = 3;
    constexpr int TIMED_ITEM = 1050001;
    constexpr std::int64_t TIMED_COUNT = 3;
    constexpr double LIFETIME = 7200;
    OperateActivityController::get().openEnter(TypeLimitBuy);
    advance(0.5s);
    const std::int64_t before = held(TIMED_ITEM);
    OperateActivityController::get().csLimitSaleBuy(model().getActivityTypeToID(TypeLimitBuy), 1, TIMED_ENTRY);
    advanceUntil([&] { return held(TIMED_ITEM) == before + TIMED_COUNT; });
    // One past the lifetime, 7201 in all, so that the items have run out and the count falls back
    // to what was held before.
    clock.advance(LIFETIME + 1);
    advanceUntil([&] { return held(TIMED_ITEM) == before; });
}

TEST_F(OperateActivityPlay, TheSaleSellsEachItemOnceADayAndItsGoldCountsForTheCostRebateOnceThatOpens) {
    OperateActivityController::get().openEnter(TypeLimitBuy);
    advance(0.5s);
    ASSERT_TRUE(isOpen<OperateActivityLimitBuyView>());
    EXPECT_FALSE(model().isCanShowActivity(TypeAccCost)) << "the cost rebate is announced for tomorrow";

    const auto gold = MainPlayData::get().gold;
    // The button asks for confirmation first; the purchase goes out with the click on btn_sure.
    click("pgvList/0/btnBuy");
    advance(0.3s);
    click("btn_sure");
    // An item bought moves to the end of the list, which is why the sold-out mark is looked for at
    // place 3 and not at place 0.
    advanceUntil([] { return model().getLimitSaleItems().back().status == AlreadyBuy; });
    EXPECT_EQ(MainPlayData::get().gold, gold - 100);
    advance(0.3s);
    EXPECT_TRUE(isVisible("pgvList/3/imgSoldOut"));
    // Sent past the page, with cycle 1 and item 1, the same item as just bought, to test the
    // server's daily limit.
    OperateActivityController::get().csLimitSaleBuy(model().getActivityTypeToID(TypeLimitBuy), 1, 1);
    advance(1s);
    EXPECT_EQ(MainPlayData::get().gold, gold - 100) << "a second purchase of one item is refused";
    EXPECT_TRUE(showsText(lang(text::ShopSoldOutToday))) << "and says why";
    close<OperateActivityView>();

    gm("newday");
    advanceUntil([] { return model().isCanShowActivity(TypeAccCost); });
    EXPECT_EQ(model().getCurValByType(TypeAccCost), 0) << "spending before the period does not count";
    EXPECT_EQ(std::ranges::count(model().getLimitSaleItems(), AlreadyBuy, &LimitSaleEntry::status), 0)
        << "the sale is stocked again at midnight";
    // Still names cycle 1, the round of the day before, so it is refused although the item is in
    // stock again.
    OperateActivityController::get().csLimitSaleBuy(model().getActivityTypeToID(TypeLimitBuy), 1, 1);
    advance(1s);
    EXPECT_EQ(MainPlayData::get().gold, gold - 100) << "yesterday's stock is sold no more";
    EXPECT_TRUE(showsText(lang(text::ActivityUnavailable)));
    OperateActivityController::get().openEnter(TypeLimitBuy);
    advance(0.5s);
    const auto pills = held(UPGRADE_PILL);
    click("pgvList/1/btnBuy");  // the upgrade pill, second on sale
    advance(0.3s);
    click("btn_sure");
    // The counter stood at 0 after midnight, so the 400 is the pill's price alone; with
    // yesterday's 100 counted it would read 500.
    advanceUntil([] { return model().getCurValByType(TypeAccCost) == 400; });
    EXPECT_EQ(held(UPGRADE_PILL), pills + 1);

    click("lvTabs/1");
    advance(0.5s);
    ASSERT_TRUE(isOpen<OperateActivityAccPayOrCostView>());
    const auto copperBags = held(1060005);
    click("pgvList/0/btnGet");
    advanceUntil([&] { return held(1060005) > copperBags; });
    // The 400 spent reached the row just claimed but not the next one, which now stands first.
    EXPECT_EQ(firstStatus(TypeAccCost), AwardClaimState::CanNotGet) << "the claimed row goes last";
}

}  // namespace
