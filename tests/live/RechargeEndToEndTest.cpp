// A recharge as a player makes it on the desktop: the client with the stand-in platform and its pay sheet, against the
// development server's own process, whose web port takes the order and the platform's notice.
#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/sdk/DesktopPay.h"
#include "live/support/EndToEnd.h"
#include "platform/base/Numbers.h"
#include "protocol/SysProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

constexpr int FIRST_GIFT_ITEM = 26010006;
/// Both gift sets hold it, and its get-way list leads to both.
constexpr int GIFT_BOOK = 1140001;

class RechargeEndToEnd : public EndToEnd {
protected:
    void SetUp() override {
        startServer();
        startClient(true);
        logIn("payer");
        _gold = MainPlayData::get().gold;
    }

    /// From the gold link of the HUD to the pay sheet of the goods.
    void openThePaySheet(const std::string& itemId) {
        // What lies over the world (a chapter's title, a task, a gain, a prompt) goes as a player would send it away.
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        // A function's show that the level brought, held while those stood over the HUD, plays out first.
        advanceUntil([] { return !FuncOpenController::getModel().isShowing(); });
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
        click("wtAddMoneyLink");
        advanceUntil([] { return !ChargeController::getModel().getGoodsShowList().empty(); });
        click(chargeCellOf(itemId));
        advanceUntil([] { return game().ui().isOpened("TipDialogView"); });
    }

    std::int64_t goldGained() const { return MainPlayData::get().gold - _gold; }

    /// From the tip of the item, its get-way link of this caption.
    void followGetWay(int itemTid, const std::string& caption) {
        TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = itemTid}));
        advance(300ms);
        const auto ways = PropsController::createPropsVo({.itemTid = itemTid})->getGetWays();
        const auto way = std::ranges::find(ways, caption, &GetWay::caption);
        ASSERT_NE(way, ways.end()) << caption;
        click(fmt::format("listWays/{}/btnWay", way - ways.begin()));
        advance(1s);
    }

private:
    std::int64_t _gold = 0;
};

TEST_F(RechargeEndToEnd, APaymentCreditsGoldVipAndTheDaysPayAndTheGiftsAreClaimedOnce) {
    openThePaySheet("pay6");
    click("btn_sure");
    advanceUntil([this] { return goldGained() > 0; });
    advance(1s);
    EXPECT_EQ(goldGained(), 120) << "the first purchase of a goods with first_gold is doubled";
    EXPECT_EQ(VipController::getModel().getVipExp(), 60);
    EXPECT_EQ(MainPlayData::get().daypay, 6);
    EXPECT_TRUE(ChargeController::getModel().isPaidBefore("pay6"));
    EXPECT_TRUE(FirstPayController::get().isFirstPay());
    EXPECT_FALSE(ChargeController::get().isPaying());

    game().ui().close("ChargeView");
    // The gifts open with the level of their function.
    gm("level 6");
    advanceUntil([] { return MainPlayData::get().level == 6; });
    // The newly opened functions fly to their buttons first.
    advance(5s);
    followGetWay(GIFT_BOOK, "首充礼包");
    click("charge");
    advanceUntil([] { return FirstPayController::get().isFirstPayAwardGot(); });
    // A claim sent again, as a stale client would, gives nothing more.
    FirstPayController::get().csFirstPay();
    advance(2s);
    EXPECT_EQ(BagController::getModel().getCntByItemTId(FIRST_GIFT_ITEM), 1);
}

TEST_F(RechargeEndToEnd, OnADayAfterTheFirstRechargeAPaymentBringsTheDailyGifts) {
    gm("level 6");
    advanceUntil([] { return MainPlayData::get().level == 6; });
    openThePaySheet("pay6");
    click("btn_sure");
    advanceUntil([] { return MainPlayData::get().daypay == 6; });
    game().ui().close("ChargeView");
    gm("newday");
    advance(5s);
    openThePaySheet("pay30");
    click("btn_sure");
    advanceUntil([] { return MainPlayData::get().daypay == 30; });
    game().ui().close("ChargeView");
    followGetWay(GIFT_BOOK, "每日首充");
    click("charge");
    advanceUntil([] { return FirstPayController::get().isDailyPayAwardGot(); });
    EXPECT_FALSE(FirstPayController::get().isFirstPayAwardGot()) << "the two gift sets are claimed apart";
}

TEST_F(RechargeEndToEnd, ACancelledPaymentTellsSoAndCreditsNothing) {
    openThePaySheet("pay6");
    click("btn_cancel");
    advanceUntil([this] { return showsText(DesktopPayBridge::CANCELLED); });
    EXPECT_FALSE(ChargeController::get().isPaying()) << "the next goods can be tapped";
    advance(2s);
    EXPECT_EQ(goldGained(), 0);
    EXPECT_EQ(MainPlayData::get().daypay, 0);
    EXPECT_FALSE(ChargeController::getModel().isPaidBefore("pay6"));
}

// A client that rewrote a goods' price gets no order for it: the sheet never opens and nothing is credited.
TEST_F(RechargeEndToEnd, AnOrderAtAnotherPriceThanItsGoodsIsRefused) {
    ChargeController::get().csPayGoodsList();
    advanceUntil([] { return !ChargeController::getModel().getGoodsList().empty(); });
    const auto& goods = ChargeController::getModel().getGoodsList();
    const auto dearest = std::ranges::find(goods, "pay68", &PayGoodsRecord::item_id);
    ASSERT_NE(dearest, goods.end());
    PayGoodsRecord rewritten = *dearest;
    rewritten.amount = "1";
    ChargeController::get().payForGoods(rewritten);
    advanceUntil([] { return !ChargeController::get().isPaying(); });
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("pay order failed")));
    EXPECT_FALSE(game().ui().isOpened("TipDialogView"));
    advance(2s);
    EXPECT_EQ(goldGained(), 0);
    EXPECT_EQ(MainPlayData::get().daypay, 0);
}

TEST_F(RechargeEndToEnd, ANoticeThatComesTwiceCreditsOnce) {
    openThePaySheet("pay30");
    click("btn_sure");
    advanceUntil([this] { return goldGained() > 0; });
    Owner listener;
    std::optional<bool> isTaken;
    DesktopPayBridge::get().resendNotice({listener, [&](bool taken) { isTaken = taken; }});
    advanceUntil([&] { return isTaken.has_value(); });
    EXPECT_TRUE(*isTaken) << "a repeated notice is answered as a success";
    advance(2s);
    EXPECT_EQ(goldGained(), 600);
    EXPECT_EQ(VipController::getModel().getVipExp(), 300);
    EXPECT_EQ(MainPlayData::get().daypay, 30);
}

TEST_F(RechargeEndToEnd, APaymentDuringACutConnectionArrivesWithTheResume) {
    openThePaySheet("pay68");
    sendNetMsg(CS_GM_COMMAND{"cut"});
    advanceUntil([this] { return !isInGame(); });
    ASSERT_EQ(goldGained(), 0);
    // The platform's sheet lies over the game, and over the notice of the lost connection too.
    widget("btn_sure").raise(zel::Clicked);
    advanceUntil([this] { return isInGame() && goldGained() > 0; });
    advance(2s);
    EXPECT_EQ(goldGained(), 1360);
    EXPECT_EQ(MainPlayData::get().daypay, 68);
    EXPECT_TRUE(ChargeController::getModel().isPaidBefore("pay68"));
    EXPECT_FALSE(ChargeController::get().isPaying());
}

}  // namespace
