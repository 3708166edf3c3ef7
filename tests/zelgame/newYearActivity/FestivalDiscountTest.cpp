// The festival discount shop: the cart's price at its tier, the cart mirrored to the server, the held plus button
// with one message on release, the delete confirmation that can be silenced, the daily mark, and a purchase.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Preferences.h"
#include "platform/ui/Events.h"
#include "platform/ui/Widget.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/FestivalDiscountCart.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalDiscountShopView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace OperateActivityDefine;

NewYearActivityModel& saleModel() {
    return NewYearActivityController::getModel();
}

/// A festival's goods by their index: the book first, then pills, stones, gems and mount pills.
int saleGoodOf(int index) {
    // Indices start at 1 and wrap around the six goods, so index 7 gives (7 - 1) % 6 = 0, the book
    // again.
    constexpr std::array GOODS{1140001, 2050001, 2030003, 35010002, 2010002, 2060001};
    return GOODS.at(static_cast<std::size_t>(index - 1) % GOODS.size());
}

// Makes a good of two pieces a unit. A reduced price of 0 means that the full price counts, and a
// limit of 0 means that any number may be bought.
DiscountShopGood good(int index, std::int64_t price, std::int64_t reduced = 0, int most = 0, int bought = 0,
                      std::string tag = {}) {
    return {.index = index,
            .item_tid = saleGoodOf(index),
            .num = 2,
            .price = price,
            .discount_price = reduced,
            .max_buy = most,
            .cur_buy = bought,
            .tag = std::move(tag)};
}

// Starts with 1000 gold and the festival discount open, so a test only has to send the goods and
// tiers it is about.
class FestivalDiscount : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().gold = 1000;
        // The activity's times are taken from the server's clock, from a minute ago to a day
        // ahead, so it is running whenever the test is run.
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 49,
                                                 .activity_type = TypeFestivalDiscount,
                                                 .state = StateOpen,
                                                 .start_time = now - 60,
                                                 .end_time = now + 86400,
                                                 .view_params = R"({"theme": 1})"}}});
    }
    // Writes the cart straight into the model. The cart packet would not do for this, as it fills
    // only an empty cart, and the tests need to replace one.
    void cart(std::vector<DiscountCartEntry> lines) { saleModel().getDiscountAllData().cartInfos = std::move(lines); }
    void openShop() {
        NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalDiscountShop);
    }
};

TEST_F(FestivalDiscount, TheCartIsPricedAtTheTierItsUnitsReach) {
    // The tiers come with the higher count first, so their order in the packet must not decide
    // which one applies. A discount is the percentage still paid: 80 means paying 80 of 100.
    receive(SC_DISCOUNT_SHOP_INFO{.goods = {good(1, 100)},
                                  .tiers = {{.count = 5, .discount = 80}, {.count = 3, .discount = 90}}});
    struct Case {
        int units;
        double total;
        std::string current;
        std::string next;
    };
    // Two units reach no tier and cost 200, with one more needed for 3. Three cost 300 * 0.9 =
    // 270, with two more needed for 5. Five cost 500 * 0.8 = 400, and there is no higher tier to
    // name.
    for (const Case& c : {Case{2, 200, "当前暂无折扣", "再买1件可享"}, Case{3, 270, "9折", "再买2件可享"},
                          Case{5, 400, "8折", "已享受最高折扣"}}) {
        cart({{.index = 1, .num = c.units}});
        const DiscountDetail detail = saleModel().getDiscountDetailInfo();
        EXPECT_DOUBLE_EQ(detail.totalPrice, c.total) << c.units;
        EXPECT_NE(detail.curTips.find(c.current), std::string::npos) << detail.curTips;
        EXPECT_NE(detail.nxtTips.find(c.next), std::string::npos) << detail.nxtTips;
    }
    // Three units at 5 make 15, and 95 percent of that is 14.25, so the total must not be rounded
    // to whole gold.
    receive(SC_DISCOUNT_SHOP_INFO{.goods = {good(1, 5)}, .tiers = {{.count = 1, .discount = 95}}});
    cart({{.index = 1, .num = 3}});
    EXPECT_DOUBLE_EQ(saleModel().getDiscountDetailInfo().totalPrice, 14.25) << "a rate with a fraction keeps it";
    // The cart is not set again: its three units outlive new shop info and are priced by it, now
    // at the full 15.
    receive(SC_DISCOUNT_SHOP_INFO{.goods = {good(1, 5)}, .tiers = {}});
    EXPECT_DOUBLE_EQ(saleModel().getDiscountDetailInfo().totalPrice, 15);
    EXPECT_TRUE(saleModel().getDiscountDetailInfo().nxtTips.empty()) << "no tier, no next tip";
}

TEST_F(FestivalDiscount, TheServersCartFillsOnlyAnEmptyOneAndGoodsSortSoldOutLast) {
    // Good 3 has 2 of 2 bought and is sold out. It is sent first and has to come out last, while
    // the other two are put in order of index.
    receive(SC_DISCOUNT_SHOP_INFO{.goods = {good(3, 10, 0, 2, 2), good(2, 10), good(1, 10, 0, 0, 0, "../x.png")},
                                  .tiers = {}});
    std::vector<int> order;
    for (const auto& each : saleModel().getDiscountAllData().goods) order.push_back(each.index);
    EXPECT_EQ(order, (std::vector{1, 2, 3}));
    // A tag is sent by the server and becomes part of a picture's path, so one that climbs out of
    // its folder yields no picture at all.
    EXPECT_EQ(FestivalDiscountCart::tagPicture("../x.png"), "");
    takeWarnings();
    receive(SC_DISCOUNT_SHOP_CART{.cart = {{.index = 2, .num = 4}}});
    // Comes while the cart already holds good 2, so it is dropped whole, neither merged nor
    // replacing.
    receive(SC_DISCOUNT_SHOP_CART{.cart = {{.index = 1, .num = 1}}});
    ASSERT_EQ(saleModel().getDiscountAllData().cartInfos.size(), 1U);
    EXPECT_EQ(saleModel().getDiscountAllData().cartInfos.front().index, 2);
    // An empty cart is the exception to that rule: it clears what is held.
    receive(SC_DISCOUNT_SHOP_CART{.cart = {}});
    EXPECT_TRUE(saleModel().getDiscountAllData().cartInfos.empty());
}

TEST_F(FestivalDiscount, AHeldPlusStepsEveryFifthOfASecondUpToTheLimitAndTellsTheServerOnceOnRelease) {
    // Good 1 may be bought five times and has been bought once, which leaves 5 - 1 = 4 units for
    // the cart.
    receive(SC_DISCOUNT_SHOP_INFO{
        .goods = {good(1, 100, 80, 5, 1, "img_discountTagHot.png"), good(2, 60, 0, 10), good(3, 150, 120, 3)},
        .tiers = {{.count = 3, .discount = 90}}});
    openShop();
    // A single click in the shop list puts one unit in the cart and is told to the server at once,
    // unlike the held button below.
    click("pgv/0/btnAdd");
    EXPECT_EQ(lastSent<CS_DISCOUNT_SHOP_CHOOSE>().num, 1);
    // Drops that message, so the count after the release is the hold's alone.
    clearSent();
    // Raised as a bare touch, since a click would release the button again and no time would pass
    // while it is held.
    widget("pgvCart/0/btnAdd").raise(zel::TouchBegan);
    // Long enough for five steps of 200 ms. From one unit they would lead to six, so it is the
    // limit that stops the count at 4.
    advance(std::chrono::milliseconds(1100));
    EXPECT_TRUE(sent<CS_DISCOUNT_SHOP_CHOOSE>().empty()) << "nothing while held";
    widget("pgvCart/0/btnAdd").raise(zel::TouchEnded);
    ASSERT_EQ(sent<CS_DISCOUNT_SHOP_CHOOSE>().size(), 1U);
    EXPECT_EQ(lastSent<CS_DISCOUNT_SHOP_CHOOSE>().num, 4) << "the limit of 5 with one bought";
    EXPECT_TRUE(showsText("已是最大值"));
    // The line says what one unit holds, so that its count reads as units.
    EXPECT_EQ(widget<zel::RichLabel>("pgvCart/0/labName").getPlainText(), "技能经验书(2个/份)");
    letMessagesPass();
    inspect<FestivalDiscountShopView>("cart");

    clearSent();
    click("pgvCart/0/btnDel");
    // The tick counts from the next deletion on; this one still has to be confirmed.
    click("checkBox");
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_DISCOUNT_SHOP_CHOOSE>().num, 0);
    // Puts the good back so that it can be deleted a second time, now without a confirmation to
    // click.
    click("pgv/0/btnAdd");
    click("pgvCart/0/btnDel");
    EXPECT_EQ(sent<CS_DISCOUNT_SHOP_CHOOSE>().back().num, 0) << "deleted without asking again";
}

TEST_F(FestivalDiscount, ABuyNeedsACartAndGoldAndAGrantShowsWhatEachTotalGained) {
    // Less than the cart below costs: 2 * 100 + 1 * 30 = 230.
    MainPlayData::get().gold = 100;
    receive(SC_DISCOUNT_SHOP_INFO{.goods = {good(1, 100), good(2, 30, 0, 3, 1)}, .tiers = {}});
    cart({{.index = 1, .num = 2}, {.index = 2, .num = 1}});
    openShop();
    click("btnBuy");
    EXPECT_TRUE(sent<CS_DISCOUNT_SHOP_BUY>().empty()) << "230 is more gold than is held";
    game().ui().closeAllTopUI();
    // Covers the 230, with the cart unchanged since the refused attempt.
    MainPlayData::get().gold = 500;
    openShop();
    click("btnBuy");
    EXPECT_EQ(sent<CS_DISCOUNT_SHOP_BUY>().size(), 1U);
    // Here 0 is a refusal and 1 a success, the reverse of the result in the festival exchange.
    receive(SC_DISCOUNT_SHOP_BUY{.result = 0, .bought = {{.index = 2, .num = 2}}});
    EXPECT_EQ(saleModel().getDiscountAllData().cartInfos.size(), 2U) << "a refusal changes nothing";
    // The counts are new totals, not what was just bought. Good 2 goes from 1 to 2 and so gained
    // one unit, while good 1 stays at 0.
    receive(SC_DISCOUNT_SHOP_BUY{.result = 1, .bought = {{.index = 1, .num = 0}, {.index = 2, .num = 2}}});
    EXPECT_TRUE(saleModel().getDiscountAllData().cartInfos.empty());
    EXPECT_TRUE(isOpen<GetItemView>());
    // The total replaces the old count; adding it would give 1 + 2 = 3.
    EXPECT_EQ(saleModel().discountShop().good(2)->cur_buy, 2);
}

TEST_F(FestivalDiscount, TheDailyMarkIsTheDevicesAndGoesWhenTheTabIsOpened) {
    // Nothing has been stored yet, and that counts as not looked at today.
    EXPECT_TRUE(saleModel().isRedOnDiscount());
    openShop();
    EXPECT_FALSE(saleModel().isRedOnDiscount());
    EXPECT_NE(game().preferences().getInt(FestivalDiscountCart::LOOKED_KEY), 0);
    const std::int64_t today = game().preferences().getInt(FestivalDiscountCart::LOOKED_KEY);
    // The stored value is in seconds, so taking 86400 off makes it yesterday's, and the dot must
    // come back.
    game().preferences().setInt(FestivalDiscountCart::LOOKED_KEY, today - 86400);
    EXPECT_TRUE(saleModel().isRedOnDiscount()) << "looked at on another day";
}

}  // namespace
