// Trade from the HUD: gold recharged, potions bought with it in the shop, and a listing on the market that a second
// player buys.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "live/support/PlayThrough.h"
#include "live/support/SocketPlayer.h"
#include "protocol/MarketProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketSaleView.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

constexpr int SHOP_POTION = 5050001;
constexpr int SALE_STONE = 2030001;
constexpr auto RECHARGE = "pay6";

// Counts from the client's own bag model, so a changed count shows that the server's answer has
// reached the client. It knows the main player's bag only; the buyer's is asked of the server.
std::int64_t held(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

}  // namespace

// The steps build on one another and must keep their order: the recharge comes before the shopping
// in gold, and the stones given at the start supply the listing. Each amount is read just before
// the step that changes it, so the checks compare differences and don't depend on what the account
// starts with.
TEST_F(PlayThrough, GoldIsRechargedPotionsBoughtAndAListingOnTheMarketIsBoughtByASecondPlayer) {
    gm("level 60");
    // Five stones, of which one is listed below, so that four must remain in the bag.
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
    // The cell is addressed by its place in the gold tab, which shopPlaceOf works out from the
    // item, so the test doesn't fix the shop's order.
    click(fmt::format("gdGoods/{}/labName", shopPlaceOf(ShopDefine::ViewTab::Gold, SHOP_POTION)));
    // One tap on plus raises the amount from one to two, which is why two more potions are
    // awaited.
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
    // Stops the test here if the stone can't be sold; otherwise the end iterator would be turned
    // into a row number past the list.
    ASSERT_NE(stone, sellable.end());
    // The distance from the list's start is the row's place in the view: a stone third in the list
    // is clicked as pgv2/2. This holds as long as the view shows the items in the order of
    // getCanSaleItems.
    click(fmt::format("pgv2/{}", stone - sellable.begin()));
    click("btnOnSale");
    awaitThat("the listing", [] { return !MarketController::getModel().getMyOnSaleList().empty(); });
    EXPECT_EQ(held(SALE_STONE), 4);
    backToHud();

    // A second player, on a connection of his own, finds the listing among all goods and buys it.
    SocketPlayer buyer(server, config.SvrList.at(0).port, "buyer", [this] { step(); });
    buyer.gm("level 60");
    buyer.gm("gold 5000");
    // The same index names the listing on both sides: it is looked for on the buyer's page and
    // then sent back in his purchase.
    const std::int64_t index = MarketController::getModel().getMyOnSaleList().front().index;
    buyer.send(CS_SALE_PANEL{});
    awaitThat("the buyer's page", [&] { return !buyer.received<SC_SALE_ITEMLIST>().empty(); });
    const auto page = buyer.received<SC_SALE_ITEMLIST>().back().goods;
    EXPECT_TRUE(std::ranges::any_of(page, [index](const MarketGoodRecord& good) { return good.index == index; }));
    const std::int64_t unsold = MainPlayData::get().gold;
    // The price is read before the purchase, while the listing is still there, because front()
    // needs a list that isn't empty.
    const std::int64_t price = MarketController::getModel().getMyOnSaleList().front().total_money;
    buyer.send(CS_SALE_BUY{.index = index});
    awaitThat("the pay for the sale", [&] { return MainPlayData::get().gold > unsold; });
    // The seller gets the full price with nothing held back: from 100 gold, a listing at 20 must
    // leave exactly 120.
    EXPECT_EQ(MainPlayData::get().gold, unsold + price);
    awaitThat("the buyer's answer", [&] { return !buyer.received<SC_SALE_OP_SUCC>().empty(); });
    EXPECT_EQ(buyer.received<SC_SALE_OP_SUCC>().front().operation, 1);
    // The buyer has no client model here, so his stone is counted in the server's bag through his
    // session.
    EXPECT_EQ(server.topic<dev::Bag>().count(*buyer.session(), SALE_STONE), 1);
    awaitThat("the seller's record",
              [] { return !MarketController::getModel().getDealRecordByType(MarketDefine::DealSale).empty(); });
    tapHud("btnMarket");
    waitFor("MarketView");
    click("btnSale");
    // The stone was the player's only listing, so the sale must leave this list empty.
    awaitThat("the listing gone", [] { return MarketController::getModel().getMyOnSaleList().empty(); });
    close<MarketSaleView>();
    click("btnRecord");
    waitFor("MarketRecordView");
    EXPECT_TRUE(isVisible("pgv/0")) << "the sale stands first on the sales tab";
    backToHud();
}
