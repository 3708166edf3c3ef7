// Trade from the HUD: gold recharged, potions bought with it in the shop, and a listing on the market that a second
// player buys.
#include <algorithm>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/MarketProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

constexpr int SHOP_POTION = 5050001;
constexpr int SALE_STONE = 2030001;
constexpr auto RECHARGE = "pay6";

std::int64_t held(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

}  // namespace

TEST_F(PlayThrough, GoldIsRechargedPotionsBoughtAndAListingOnTheMarketIsBoughtByASecondPlayer) {
    gm("level 60");
    gm(fmt::format("item {} 5", SALE_STONE));
    advance(1s);
    backToHud();

    // Gold is recharged through the desktop's pay sheet, from the HUD's gold.
    const std::int64_t before = MainPlayData::get().gold;
    click("wtAddMoneyLink");
    payFor(RECHARGE);
    EXPECT_GT(MainPlayData::get().gold, before);
    EXPECT_GT(VipController::getModel().getVipExp(), 0);
    backToHud();

    tapHud("btnMall");
    waitFor("ShopView");
    const std::int64_t potions = held(SHOP_POTION);
    const std::int64_t gold = MainPlayData::get().gold;
    click(fmt::format("gdGoods/{}/labName", shopPlaceOf(ShopDefine::ViewTab::Gold, SHOP_POTION)));
    click("btnPlus");
    click("btnBuy");
    awaitThat("the potions", [&] { return held(SHOP_POTION) == potions + 2; });
    EXPECT_LT(MainPlayData::get().gold, gold);
    backToHud();

    tapHud("btnMarket");
    waitFor("MarketView");
    click("btnSale");
    waitFor("MarketSaleView");
    const auto sellable = MarketController::getModel().getCanSaleItems();
    const auto stone = std::ranges::find_if(sellable, [](const Item& item) { return item->getTid() == SALE_STONE; });
    ASSERT_NE(stone, sellable.end());
    click(fmt::format("pgv2/{}", stone - sellable.begin()));
    click("btnOnSale");
    awaitThat("the listing", [] { return !MarketController::getModel().getMyOnSaleList().empty(); });
    EXPECT_EQ(held(SALE_STONE), 4);
    backToHud();

    RawPlayer buyer(server, "buyer");
    buyer.gm("level 60");
    buyer.gm("gold 5000");
    advance(0.5s);
    const std::int64_t unsold = MainPlayData::get().gold;
    buyer.send(CS_SALE_BUY{.index = MarketController::getModel().getMyOnSaleList().front().index});
    awaitThat("the pay for the sale", [&] { return MainPlayData::get().gold > unsold; });
    ASSERT_EQ(buyer.received<SC_SALE_OP_SUCC>().size(), 1U);
    EXPECT_EQ(buyer.received<SC_SALE_OP_SUCC>().front().operation, 1);
    tapHud("btnMarket");
    waitFor("MarketView");
    click("btnSale");
    awaitThat("the listing gone", [] { return MarketController::getModel().getMyOnSaleList().empty(); });
    backToHud();
}
