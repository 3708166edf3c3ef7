/*
 * Feeds the shop with server messages, works its windows as a player would, and checks the model,
 * the texts shown and the requests sent. Most tests follow one path: receive goods and bought
 * counts, write the balances into MainPlayData, open a window through ShopController, let a step
 * pass so it draws, then click or read widgets. Bought counts arrive apart from the goods, and
 * each list of counts replaces the last. The awakening shop's tests use a fixture derived from the
 * same one, with stock of its own.
 */
#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/item_data.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/MakeUpPurchase.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/shop/view/FastBuyView.h"
#include "zelgame/shop/view/PetAwakingShopView.h"
#include "zelgame/shop/view/ShopPanels.h"
#include "zelgame/shop/view/ShopView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"

using namespace ShopDefine;
using testing::ElementsAre;

namespace {

// These are ids from the real item table and have to exist there: goods whose item the table lacks
// are dropped from the shop, as the first test shows.
constexpr int POTION = 5050001;
constexpr int SECOND_POTION = 5050002;
constexpr int STONE = 2200001;
constexpr int SKILL_BOOK = 28010001;
constexpr int MEDAL = 31010002;
constexpr int RANK_TAB_EFFECT = 70181;
/// The most room between a price and the picture of its currency before it.
constexpr float PRICE_BESIDE_ICON = 10;

// Builds one goods record as the server sends it. Optional fields come in through `more`, but its
// id, item, currency and price are overwritten by the arguments before it.
ShopGoodsRecord goods(int id, int itemTid, int payType, std::int64_t price, ShopGoodsRecord more = {}) {
    more.id = id;
    more.item_id = std::to_string(itemTid);
    more.pay_type = payType;
    more.price = price;
    // An order of 0 counts as not given and becomes the id, so goods stand in the order of their
    // ids unless a test says otherwise.
    if (more.order == 0) more.order = id;
    // As a real shop describes its goods: by the item's own words.
    const auto item = conf(table::item_data).find(itemTid);
    // An item that is not in the table leaves the description empty, which lets a test send goods
    // for an unknown item.
    if (more.desc.empty() && item) more.desc = item->itemdes;
    return more;
}

// Keeps the order of the list, so a comparison of the ids checks the sorting along with the
// content.
std::vector<int> idsOf(const ShopGoodsList& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry->getGoodsId());
    return ids;
}

}  // namespace

// The base for the tests of every shop window here. A test that needs goods sends them itself,
// often through sendSampleShop().
class Shop : public InGame {
protected:
    ShopModel& model() { return ShopController::getModel(); }

    void sendSampleShop() {
        // Goods 3, 4 and 5 are one chain, linked by buy_post and buy_front, with limits of 1, 2
        // and 1. Goods 8 can be bought once, 10 may not be bought at all, and 6 and 7 sell for
        // other currencies than gold.
        receive(SC_SHOP_DATA{{
            goods(1, POTION, PayType::Gold, 10),
            goods(2, SECOND_POTION, PayType::Gold, 100, {.discount_price = 80}),
            goods(3, STONE, PayType::Gold, 20, {.max_buy = 1, .buy_post = 4}),
            goods(4, STONE, PayType::Gold, 30, {.max_buy = 2, .buy_front = 3, .buy_post = 5}),
            goods(5, STONE, PayType::Gold, 40, {.max_buy = 1, .buy_front = 4}),
            goods(6, POTION, PayType::BindGold, 5),
            goods(7, STONE, PayType::Fame, 500),
            goods(8, SKILL_BOOK, PayType::Gold, 300, {.state = 2, .max_buy = 1, .is_reset = 1}),
            goods(9, MEDAL, PayType::Gold, 900, {.state = 1}),
            goods(10, POTION, PayType::Gold, 1, {.forbid_buy = 1}),
        }});
        // An empty list of counts sets everything to nothing bought.
        receive(SC_SHOP_BUY_INFO{});
    }
};

TEST_F(Shop, ListsHoldWhatIsForSaleAndTheIndexEverything) {
    sendSampleShop();
    // Goods 4 and 5 wait behind 3 in their chain and 10 is forbidden, so the gold tab leaves them
    // out. The lookup by id below still finds them.
    EXPECT_THAT(idsOf(model().getGoodsListByIndex(ViewTab::Gold)), ElementsAre(1, 2, 3, 8, 9));
    EXPECT_TRUE(model().getGoodsByGoodsId(10));
    EXPECT_TRUE(model().getGoodsByGoodsId(5));
    EXPECT_EQ(model().getTabList().size(), 10U);
    EXPECT_EQ(model().getNowPrice(POTION, PayType::BindGold), 5);

    // The category of the first goods opens the rank shop, whose tab goes to the front and makes
    // eleven of ten. The second names an item that does not exist and is left out even of the
    // lookup by id.
    receive(SC_SHOP_DATA{{goods(1, POTION, PayType::Gold, 10, {.category_id = ActivityType::Normal}),
                          goods(2, 999999999, PayType::Gold, 10)}});
    EXPECT_EQ(model().getTabList().front().type, ViewTab::ActivityRank);
    EXPECT_EQ(model().getTabList().size(), 11U);
    EXPECT_FALSE(model().getGoodsByGoodsId(2));
}

// Goods 1, 2 and 3 share order 5 and come out reversed, as 3, 2, 1. A stable sort would give 5, 4,
// 1, 2, 3, so replacing the sort with one would change what the player sees.
TEST_F(Shop, EqualOrdersTradePlacesInTheBubbleSort) {
    ShopGoodsList list;
    for (const auto& [id, order] : std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 3}, {5, 1}})
        list.push_back(ShopVo::initDataByNet(goods(id, POTION, PayType::Gold, 1, {.order = order})));
    sortShopGoodsByOrder(list);
    EXPECT_THAT(idsOf(list), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(Shop, AChainStandsForItsFirstMemberWithSomethingLeft) {
    sendSampleShop();
    // The index counts from 1: the third place of the gold tab belongs to the chain, whichever of
    // its members now stands there.
    const auto current = [&] { return model().getGoodInfoByTypeAndIndex(ViewTab::Gold, 3)->getGoodsId(); };
    EXPECT_EQ(current(), 3);
    // One piece of goods 3 uses up its limit of 1, so the place passes to goods 4, which in turn
    // gives way after two pieces.
    receive(SC_SHOP_BUY_INFO{0, {{3, 1}}});
    EXPECT_EQ(current(), 4);
    receive(SC_SHOP_BUY_INFO{0, {{3, 1}, {4, 2}}});
    EXPECT_EQ(current(), 5);
    receive(SC_SHOP_BUY_INFO{0, {{3, 1}, {4, 2}, {5, 1}}});
    // With the whole chain bought up, the last member stays in its place and the place does not
    // become empty.
    EXPECT_EQ(current(), 5);
    // The list keeps the member it has moved to until the next goods list.
    receive(SC_SHOP_BUY_INFO{});
    EXPECT_EQ(current(), 5);
}

// Each of the two goods names the other as its successor, so a walk that only followed buy_post
// would go round without end. It has to stop at goods 2.
TEST_F(Shop, AChainThatLeadsBackEndsItsWalk) {
    receive(SC_SHOP_DATA{{goods(1, STONE, PayType::Gold, 1, {.buy_post = 2}),
                          goods(2, STONE, PayType::Gold, 1, {.buy_front = 1, .buy_post = 1})}});
    EXPECT_EQ(model().getGoodInfoByTypeAndIndex(ViewTab::Gold, 1)->getGoodsId(), 2);
    takeWarnings();
}

// The server's walk stops where such a chain would come round again; so does the reckoning.
TEST_F(Shop, AMakeUpAlongAChainThatLeadsBackCountsEachLimitOnce) {
    receive(SC_SHOP_DATA{{goods(1, STONE, PayType::Gold, 10, {.max_buy = 2, .buy_post = 2}),
                          goods(2, STONE, PayType::Gold, 20, {.max_buy = 3, .buy_front = 1, .buy_post = 1})}});
    receive(SC_SHOP_BUY_INFO{});
    MainPlayData::get().gold = 1000;
    // Five pieces are just what the chain holds, two at 10 and three at 20, which makes 80. A
    // sixth would need a second round through goods 1, whose limit is already used.
    EXPECT_EQ(MakeUpPurchase::of(STONE, 5).gold, 2 * 10 + 3 * 20);
    EXPECT_EQ(MakeUpPurchase::of(STONE, 6).outcome, MakeUpPurchase::Outcome::SoldOut);
    receive(SC_SHOP_BUY_INFO{.bought = {{1, 2}, {2, 3}}});
    EXPECT_EQ(MakeUpPurchase::of(STONE, 1).outcome, MakeUpPurchase::Outcome::SoldOut);
}

TEST_F(Shop, DiscountsAndTheirWindows) {
    const std::int64_t now = GameData::get().getServerTime();
    // `ratio` is the discount price in whole tenths of the full price, `shows` tells whether a
    // discount is shown, and `nowPrice` is what the player pays.
    struct Case {
        ShopGoodsRecord record;
        int ratio;
        bool shows;
        std::int64_t nowPrice;
    } cases[] = {
        {goods(1, POTION, PayType::Gold, 100, {.discount_price = 85}), 8, true, 100},
        {goods(2, POTION, PayType::Gold, 100, {.discount_price = 0}), 0, false, 100},
        {goods(3, POTION, PayType::Gold, 100, {.discount_price = 50, .start_time = now, .end_time = now + 60}), 5, true,
         50},
        {goods(4, POTION, PayType::Gold, 100, {.discount_price = 50, .start_time = now - 60, .end_time = now}), 5,
         false, 100},
        {goods(5, POTION, PayType::Gold, 100, {.discount_price = 0, .start_time = now, .end_time = now + 60}), 0, false,
         0},
        {goods(6, POTION, PayType::Gold, 0, {.discount_price = 0}), 0, false, 0},
    };
    // A price of 85 out of 100 gives 8 tenths, cut and not rounded; without a time window it is
    // shown but the full 100 is paid. The start second belongs to the window and the end second
    // does not: goods 3 costs 50 at its start, goods 4 is back to 100 at its end. A discount price
    // of 0 inside a window makes the goods free, and a full price of 0 gives a ratio of 0.
    for (const Case& entry : cases) {
        const auto vo = ShopVo::initDataByNet(entry.record);
        EXPECT_EQ(vo->getDiscountRatio(), entry.ratio) << entry.record.id;
        EXPECT_EQ(vo->showsDiscount(), entry.shows) << entry.record.id;
        EXPECT_EQ(vo->getNowPrice(), entry.nowPrice) << entry.record.id;
    }
}

TEST_F(Shop, SoldOutGoodsGoToTheBackUntilTheCountsAreCleared) {
    sendSampleShop();
    receive(SC_SHOP_BUY_INFO{0, {{8, 1}}});
    // The move to the back is a separate call; the count received before it only makes goods 8
    // sold out.
    model().sellOutInBack(ViewTab::Gold);
    EXPECT_THAT(idsOf(model().getGoodsListByIndex(ViewTab::Gold)), ElementsAre(1, 2, 3, 9, 8));
    // Clearing the counts also restores the order by number, with no second call.
    receive(SC_SHOP_BUY_INFO{});
    EXPECT_THAT(idsOf(model().getGoodsListByIndex(ViewTab::Gold)), ElementsAre(1, 2, 3, 8, 9));
}

TEST_F(Shop, BoundGoldFirstThenGold) {
    receive(SC_SHOP_DATA{{goods(1, POTION, PayType::BindGold, 10), goods(2, POTION, PayType::Gold, 10)}});
    MainPlayData::get().bindGold = 25;
    MainPlayData::get().gold = 15;
    // Bound gold pays for whole pieces only: 25 covers two at 10, and the 5 left over is of no
    // use. The other two need 20 gold, so 15 is short although the balances together make 40.
    EXPECT_FALSE(ShopController::get().isCanBuy(POTION, 4));
    MainPlayData::get().gold = 20;
    EXPECT_TRUE(ShopController::get().isCanBuy(POTION, 4));
    // An item the shop does not sell cannot be bought, whatever the balances are.
    EXPECT_FALSE(ShopController::get().isCanBuy(STONE, 1));
}

TEST_F(Shop, AFeatsTabRedDotFollowsTheBalanceAndTheTab) {
    receive(SC_SHOP_DATA{{goods(1, POTION, PayType::Feats, 10)}});
    EXPECT_FALSE(model().hasRedPt());
    // Records the events fired from here on, so what the goods list set off before does not count.
    Heard<Event::ShopTabRedChange> heard;
    MainPlayData::get().feats = 5;
    // The test writes the balance straight into MainPlayData and then fires the event that tells
    // of it. At 5 of the 10 needed the dot does not change, so nothing may be heard.
    fireGlobalEvent(Event::UpdateFeats{});
    EXPECT_TRUE(heard.empty());
    MainPlayData::get().feats = 10;
    fireGlobalEvent(Event::UpdateFeats{});
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard.front().tab, ViewTab::Feats);
    EXPECT_TRUE(model().hasRedPt());
    // Looking at the tab is enough to put its dot out, though the balance still covers the price.
    ShopController::get().openEnter(ViewTab::Feats);
    step();
    EXPECT_FALSE(model().hasRedPt());
}

// A goods list sent again mid-game may light a tab's dot or put it out, and the HUD's shop button follows.
TEST_F(Shop, AGoodsListSentAgainLightsOrClearsTheShopButtonsDot) {
    openAllFunctions({});
    step();
    click("btnSwitch");  // the function menu, where the button stands
    advance(0.5s);
    MainPlayData::get().feats = 10;
    // The balance stays at 10 while the price moves: 10 can be paid and lights the dot, 20 cannot
    // and puts it out.
    for (const auto& [price, lit] : {std::pair{10, true}, {20, false}}) {
        receive(SC_SHOP_DATA{{goods(1, POTION, PayType::Feats, price)}});
        step();
        EXPECT_EQ(model().hasRedPt(), lit) << price;
        EXPECT_EQ(UIUtil::isRedDocVisible(findWidget("btnMall")), lit) << price;
    }
}

TEST_F(Shop, TheRankTabOpensOnlyWhileItsShopIsOpen) {
    // None of the sample goods belongs to the rank category, so that shop counts as closed. The
    // call then shows a notice and no window.
    sendSampleShop();
    ShopController::get().openEnter(ViewTab::ActivityRank);
    step();
    EXPECT_FALSE(isOpen<ShopView>());
    EXPECT_TRUE(showsText("冲榜商城尚未开放"));
}

TEST_F(Shop, AShelfOfMoreGoodsThanFitScrollsBesideItsCards) {
    // Eighteen goods of the sample, each on the shelf once, as a shop sells them.
    constexpr std::array ITEMS{POTION,  SECOND_POTION, STONE,   SKILL_BOOK, MEDAL,   2030001,
                               2010001, 2010002,       2020001, 2020003,    1040003, 2050001,
                               2060001, 2400001,       2500003, 2150001,    2250001, 2110001};
    const int GOODS = static_cast<int>(ITEMS.size());
    SC_SHOP_DATA shelf;
    for (int index = 0; index < GOODS; ++index) {
        const int item = ITEMS.at(static_cast<std::size_t>(index));
        // The prices rise from 10 to 265. Every third goods has a limit of 5, and every fourth,
        // beginning with the second, a discount price of four fifths: 25 becomes 20.
        const std::int64_t price = 10 + 15 * index;
        shelf.goods.push_back(
            goods(index + 1, item, PayType::Gold, price,
                  {.max_buy = index % 3 == 0 ? 5 : 0, .discount_price = index % 4 == 1 ? price * 4 / 5 : 0}));
    }
    receive(shelf);
    MainPlayData::get().gold = 1000;
    ShopController::get().openEnter(ViewTab::Gold);
    step();
    inspect<ShopView>("many goods");
}

TEST_F(Shop, BuyingIsOneRequestAtATimeAndARefusalChangesNothing) {
    sendSampleShop();
    MainPlayData::get().gold = 1000;
    // Naming the item selects its goods, so the buy button below acts on goods 1.
    ShopController::get().openEnter(ViewTab::Gold, POTION);
    step();
    inspect<ShopView>("potions");
    // The price stands beside its currency's picture, the line centred as a whole.
    auto& total = widget<zel::RichLabel>("labTotal");
    // The text's frame is measured within its label, so both offsets are added to get where the
    // price begins on the screen.
    const float priceStart = total.getDerivedRect().x + total.getContentFrame().x;
    EXPECT_LE(priceStart - widget("detailPriceIcon").getDerivedRect().right(), PRICE_BESIDE_ICON);
    click("btnBuy");
    // The first request has no answer yet, so the second press must send nothing.
    click("btnBuy");
    ASSERT_EQ(sent<CS_SHOP_BUY>().size(), 1U);
    EXPECT_EQ(lastSent<CS_SHOP_BUY>().goods_id, 1);
    Heard<Event::UpdateGoodsLimit> limits;
    // A result of 0 is a refusal: no event and no change of the count, even though the message
    // names one piece bought. It still ends the wait, so the next press may send again.
    receive(SC_SHOP_BUY{.goods_id = 1, .bought = 1, .received = 1, .result = 0});
    EXPECT_TRUE(limits.empty());
    EXPECT_EQ(model().getGoodsByGoodsId(1)->getBuyedNum(), 0);
    click("btnBuy");
    EXPECT_EQ(sent<CS_SHOP_BUY>().size(), 2U);
    receive(SC_SHOP_BUY{.goods_id = 1, .bought = 1, .received = 1, .result = 1});
    EXPECT_EQ(limits.size(), 1U);
}

// Compares the work done for one count with that for three hundred. If the window redrew for each
// record, the second number would be far larger.
TEST_F(Shop, TheOpenWindowRedrawsItsGoodsOnceForAWholeListOfCounts) {
    sendSampleShop();
    ShopController::get().openEnter(ViewTab::Gold, POTION);
    step();
    int rowsFilled = 0;
    const Owner listening;
    widget("gdGoods").subscribeEvent(zel::ItemAdd, {listening, [&] { ++rowsFilled; }});
    // Sets the counter back, delivers one message and lets a step pass, so it returns just the
    // rows filled because of that message.
    const auto rowsFilledFor = [&](std::vector<ShopBoughtRecord> bought) {
        rowsFilled = 0;
        receive(SC_SHOP_BUY_INFO{0, std::move(bought)});
        step();
        return rowsFilled;
    };
    const int forOne = rowsFilledFor({{1, 1}});
    // Most of these ids are not in the sample shop. They must neither cause a redraw nor keep the
    // counts of the real goods from arriving, which goods 9 shows.
    std::vector<ShopBoughtRecord> many;
    for (int id = 1; id <= 300; ++id) many.push_back({id, 1});
    EXPECT_EQ(rowsFilledFor(many), forOne);
    EXPECT_EQ(model().getGoodsByGoodsId(9)->getBuyedNum(), 1);
}

TEST_F(Shop, OpenedForAnItemFarDownItsTabTheGridShowsItsGoodsSelected) {
    std::vector<ShopGoodsRecord> list;
    // Eleven potions come first, so the stone stands at index 11, below what the grid shows when
    // it opens.
    for (int id = 1; id <= 11; ++id) list.push_back(goods(id, POTION, PayType::Gold, 10));
    list.push_back(goods(12, STONE, PayType::Gold, 20));
    receive(SC_SHOP_DATA{list});
    ShopController::get().openEnter(ViewTab::Gold, STONE);
    advance(1s);
    // The grid gives no cell for a row out of view, so finding one proves that it has scrolled.
    const auto row = widget<zel::PagedGridView>("gdGoods").getVisitItem(11);
    ASSERT_TRUE(row) << "the grid came down to the stone";
    EXPECT_EQ(layout::ShopGoodsRow{row}.rowBg->getState(), 2);
    // Index 0 has to be in view and selected after this, so the grid must also have come back up
    // from the stone.
    ShopController::get().openEnter(ViewTab::Gold, SKILL_BOOK);
    advance(1s);
    EXPECT_EQ(layout::ShopGoodsRow{widget<zel::PagedGridView>("gdGoods").getVisitItem(0)}.rowBg->getState(), 2)
        << "an item the tab does not sell leaves its first goods chosen";
}

// The arrows bob whether they show or not: shown later, they must stand where the layout puts them.
TEST_F(Shop, TheTabArrowsBobFromTheirOwnPlaceWhenTheWindowOpensAgain) {
    sendSampleShop();
    ShopController::get().openEnter(ViewTab::Gold);
    step();
    const auto arrowHeight = [this] {
        return view<ShopView>().getRootWidget()->getChildByPath("btnArrowUp")->getPositionY();
    };
    // The resting height is read right after opening, before the arrow has moved, and is what the
    // later heights are compared with.
    const float rest = arrowHeight();
    advance(250ms);
    ASSERT_NE(arrowHeight(), rest) << "half way up";
    // The window is still open with its arrow half way up. Taking that height as the new starting
    // place would move the arrow a little further with each opening.
    ShopController::get().openEnter(ViewTab::Fame);
    step();
    advance(1s);
    EXPECT_FLOAT_EQ(arrowHeight(), rest) << "a whole bob later, back where it started";
    // The window is closed in the middle of a bob on purpose, so that the view kept in the cache
    // holds an arrow out of its place.
    advance(250ms);
    game().ui().close<ShopView>();
    step();
    ShopController::get().openEnter(ViewTab::Gold);
    step();
    advance(1s);
    EXPECT_FLOAT_EQ(arrowHeight(), rest) << "opened again from the view cache";
}

TEST_F(Shop, AShortageOpensTheWaysAndNamesTheCurrency) {
    sendSampleShop();
    MainPlayData::get().fame = 10;
    ShopController::get().openEnter(ViewTab::Fame);
    step();
    // The goods of this tab cost 500 fame and the player has 10. The shortage is found before a
    // request goes out.
    click("btnBuy");
    EXPECT_TRUE(sent<CS_SHOP_BUY>().empty());
    EXPECT_TRUE(showsText("声望不足"));
    EXPECT_TRUE(game().ui().isOpened("TipHowToBeRich"));
}

// A currency has one name: its price, its tab, its shortage and the list of ways to earn it all call it so. The
// treasure hunt's, the awakening shop's and the martial feats were named otherwise in their lists of ways.
TEST_F(Shop, ACurrencysWaysAndShortageNameItAsItsPriceDoes) {
    int listed = 0;
    for (const int payType :
         {PayType::BindGold, PayType::Fame, PayType::Honor, PayType::Essence, PayType::GuildDonate, PayType::XFChip,
          PayType::Feats, PayType::PetAwake, PayType::ForceFeats, PayType::XianLing}) {
        const ShopDefine::Currency& currency = *ShopDefine::findCurrency(payType);
        const std::string name{currency.name};
        // A shortText of 0 means that the currency has no shortage message, so there is nothing to
        // compare.
        if (currency.shortText != 0) {
            EXPECT_TRUE(lang(currency.shortText).starts_with(name)) << name;
        }
        ShopDefine::payIconLink(payType);
        step();
        ASSERT_TRUE(game().ui().isOpened("TipHowToBeRich")) << name;
        ++listed;
        EXPECT_TRUE(textOf("labTitle").find(name) != std::string::npos) << textOf("labTitle");
        EXPECT_TRUE(textOf("labClosing").find(name) != std::string::npos) << textOf("labClosing");
        if (payType == PayType::XianLing) inspect("TipHowToBeRich", "xianling");
        // Each window is closed before the next currency, or the check that it is open could be
        // met by the one before.
        game().ui().close("TipHowToBeRich");
        step();
    }
    EXPECT_EQ(listed, 10);
}

TEST_F(Shop, TheMostThePlayerCanPay) {
    // The count is the balance divided by the price, cut to whole pieces: 95 by 10 gives 9. A
    // price of 0 gives the upper limit of 999, and a balance below one price still gives 1, so the
    // counter does not fall to zero.
    EXPECT_EQ(ShopDetailPanel::affordableCount(95, 10), 9);
    EXPECT_EQ(ShopDetailPanel::affordableCount(95, 0), 999);
    EXPECT_EQ(ShopDetailPanel::affordableCount(5, 10), 1);
    receive(SC_SHOP_DATA{{goods(1, POTION, PayType::Gold, 10), goods(2, POTION, PayType::BindGold, 3)}});
    MainPlayData::get().gold = 25;
    MainPlayData::get().bindGold = 7;
    // With both currencies allowed, 7 bound gold buys two at 3 and 25 gold two at 10, which makes
    // four. With gold alone the two bought with bound gold fall away.
    EXPECT_EQ(FastBuyView::mostAffordable(POTION, PayType::BindGold, true), 4);
    EXPECT_EQ(FastBuyView::mostAffordable(POTION, PayType::Gold, false), 2);
}

TEST_F(Shop, TheWindowShowsASkillBookAndAMedal) {
    sendSampleShop();
    ShopController::get().openEnter(ViewTab::Gold, SKILL_BOOK);
    step();
    inspect<ShopView>("skill_book");
    // The window is already open, so this call only has to move the selection to the medal.
    ShopController::get().openEnter(ViewTab::Gold, MEDAL);
    step();
    inspect<ShopView>("medal");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvMiddle")))
        << "the medal's attributes end on a whole line";
    EXPECT_TRUE(showsText("战力 +")) << "its power is captioned as a skill book's";
    EXPECT_TRUE(showsText("合体战力 +0")) << "no combined companion";
}

TEST_F(Shop, ASoldOutMarkLeavesTheNamePriceAndLimitOfItsGoodsInSight) {
    sendSampleShop();
    // The count is sent before the window opens, so the mark has to be there from the first
    // drawing.
    receive(SC_SHOP_BUY_INFO{0, {{8, 1}}});
    ShopController::get().openEnter(ViewTab::Gold, SKILL_BOOK);
    step();
    inspect<ShopView>("sold_out");
    std::optional<std::string> soldCell;
    // The cell is found by its mark and not by a fixed index, because sold-out goods may have been
    // moved within the list.
    for (int index = 0; index < 10 && !soldCell; ++index) {
        const std::string cell = fmt::format("gdGoods/{}", index);
        if (isVisible(cell + "/soldOut")) soldCell = cell;
    }
    ASSERT_TRUE(soldCell) << "the bought-up book is marked";
    const engine::Rect mark = widget(*soldCell + "/soldOut").getDerivedRect();
    // The mark may touch none of the three texts, so that the player can still read what was sold
    // and for how much.
    for (const char* text : {"labName", "labPrice", "labLimit"})
        EXPECT_FALSE(mark.intersects(textFrameOf(*soldCell + "/" + text))) << text;
}

// Goods bought up keep their buy button in sight, greyed as soon as the last one goes, and a press only says why.
TEST_F(Shop, TheBuyButtonOfGoodsBoughtUpIsGreyedAndAPressSaysSo) {
    sendSampleShop();
    MainPlayData::get().gold = 1000;
    ShopController::get().openEnter(ViewTab::Gold, SKILL_BOOK);
    step();
    EXPECT_FALSE(widget("btnBuy").isGrayEnabled()) << "one book is left";
    // Goods 8 has a limit of one. The count arrives while the window is open, and the button has
    // to turn grey without the goods being chosen again.
    receive(SC_SHOP_BUY_INFO{0, {{8, 1}}});
    step();
    EXPECT_TRUE(widget("btnBuy").isGrayEnabled()) << "the last book was bought";
    // A greyed button still takes the press, but answers with the reason and sends no request.
    click("btnBuy");
    EXPECT_TRUE(sent<CS_SHOP_BUY>().empty());
    EXPECT_TRUE(showsText(lang(text::ShopCountAtLimit)));
    ShopController::get().openEnter(ViewTab::Gold, POTION);
    step();
    EXPECT_FALSE(widget("btnBuy").isGrayEnabled()) << "the potion has no limit";
}

TEST_F(Shop, AQuickBuySendsTheItemAndClosesThePopup) {
    sendSampleShop();
    ShopController::get().fastBuyById(POTION, PayType::Gold, true);
    step();
    inspect<FastBuyView>("multi");
    click("btnBuy");
    // The quick purchase names the item and not a goods id, unlike the purchase in the shop
    // window.
    EXPECT_EQ(lastSent<CS_QUICK_SHOP_BUY>().item_id, POTION);
    EXPECT_FALSE(isOpen<FastBuyView>());
    // The sample sells the stone for gold and for fame but not for bound gold. The popup opens all
    // the same and has to show that.
    ShopController::get().fastBuyById(STONE, PayType::BindGold, false);
    step();
    inspect<FastBuyView>("not_sold");
}

TEST_F(Shop, AQuickBuyShowsTheFullPriceStruckBesideADiscountAndOneLineWithout) {
    const std::int64_t now = GameData::get().getServerTime();
    receive(SC_SHOP_DATA{
        {goods(1, POTION, PayType::Gold, 100, {.discount_price = 80, .start_time = now - 10, .end_time = now + 3600}),
         goods(2, SECOND_POTION, PayType::Gold, 50)}});
    ShopController::get().fastBuyById(POTION, PayType::Gold, false);
    step();
    inspect<FastBuyView>("discounted");
    // Inside its time window the discount takes two lines: the full 100 struck through and the 80
    // to be paid, which is also the total for one piece.
    EXPECT_EQ(textOf("labFirstCaption"), lang(text::ShopOriginalPrice));
    EXPECT_EQ(textOf("labFirstPrice"), "100");
    EXPECT_TRUE(isVisible("strike"));
    EXPECT_EQ(textOf("labSecondPrice"), "80");
    EXPECT_EQ(textOf("labTotal"), "80");
    // The same popup now shows goods without a discount, so the strike and the second line of the
    // goods before have to disappear.
    ShopController::get().fastBuyById(SECOND_POTION, PayType::Gold, false);
    step();
    EXPECT_EQ(textOf("labFirstCaption"), lang(text::ShopUnitPrice));
    EXPECT_EQ(textOf("labFirstPrice"), "50");
    EXPECT_FALSE(isVisible("strike"));
    EXPECT_FALSE(isVisible("secondLine"));
}

// The player could pay for 5000 pieces at a price of 1, so the count is held by the limit of 999
// alone.
TEST_F(Shop, AQuickBuyCountStopsAt999AndSaysSo) {
    receive(SC_SHOP_DATA{{goods(1, POTION, PayType::Gold, 1)}});
    MainPlayData::get().gold = 5000;
    ShopController::get().fastBuyById(POTION, PayType::Gold, false);
    step();
    click("btnMax");
    EXPECT_EQ(textOf("labCount"), "999");
    // Reaching the limit through the button for the most is no mistake and gives no message; only
    // the press that tries to go beyond it does.
    EXPECT_FALSE(showsText(lang(text::ShopCountAtLimit)));
    click("btnPlus");
    EXPECT_EQ(textOf("labCount"), "999");
    EXPECT_TRUE(showsText(lang(text::ShopCountAtLimit)));
}

// Adds the awakening shop's own messages to the fixture. Its goods have no connection with the
// list that sendSampleShop() sends.
class AwakeningShop : public Shop {
protected:
    // Each call is a whole new stock and also carries the number of free refreshes left, so a test
    // can change the two together.
    void sendStock(int freeLeft, std::vector<AwakenGoodsRecord> goods) {
        receive(SC_AWAKEN_SHOP_PANEL{
            .free_left = freeLeft, .free_total = 3, .refresh_gold = 50, .goods = std::move(goods)});
    }

    /// The goods of one card, by its id one of the shop's wares: the awakening's feather, bell, diadem and key, a
    /// forging stone, a wing elixir and a soul stone.
    static AwakenGoodsRecord stockGoods(int id, int priceType, std::int64_t price, int status = 0) {
        static constexpr std::array WARES{12010001, 12010002, 12010003, 2400001, 2030001, 2020003, STONE};
        // The item follows from the id and starts over after seven: ids 1 and 8 are the same ware,
        // and id 7 is the stone. The same id therefore shows the same item in each stock.
        const int item = WARES.at(static_cast<std::size_t>(id - 1) % WARES.size());
        return {.id = id, .item_id = item, .price_type = priceType, .price = price, .num = 2, .status = status};
    }
};

TEST_F(AwakeningShop, RefreshesOneAtATimeAndBuysByCurrency) {
    openAllFunctions();
    // The goods are sent out of order, and the model sorts them by id. Goods 4, sold out,
    // therefore opens the second row and goods 7 stands alone in the third.
    sendStock(1, {stockGoods(7, 3, 10), stockGoods(2, 1, 100), stockGoods(3, 2, 50), stockGoods(4, 2, 50, 1),
                  stockGoods(5, 1, 100), stockGoods(6, 1, 100), stockGoods(1, 1, 100)});
    EXPECT_EQ(model().getAwakenGoodsList().front()->getGoodsId(), 1);
    ASSERT_TRUE(ShopController::get().openPetAwakenShop());
    step();
    inspect<PetAwakingShopView>("free");
    EXPECT_EQ(widget<zel::PagedGridView>("gdStock").getEndIndex(), 2) << "all three rows of the stock show";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("gdStock")));
    EXPECT_FALSE(isVisible("gdStock/2/box2"));
    EXPECT_EQ(widget("gdStock/2/box1").getDerivedRect().x, widget("gdStock/0/box1").getDerivedRect().x)
        << "the last row's goods stand in their columns";
    EXPECT_LE(widget("gdStock/1/box1/soldOut").getDerivedRect().top(),
              widget("gdStock/1/box1/priceArea").getDerivedRect().y)
        << "the sold-out mark stands under the price";
    // A purple name reads on a light card; on the card of goods sold out, which all turns dark grey, it still can be
    // read.
    EXPECT_GE(contrastOf("gdStock/0/box1/labName"), READABLE_CONTRAST);
    EXPECT_GE(contrastOf("gdStock/1/box1/labName"), LEGIBLE_CONTRAST);

    click("btnRefresh");
    // The first press still waits for its answer, so one request is all that may go out.
    click("btnRefresh");
    EXPECT_EQ(sent<CS_AWAKEN_SHOP_REFRESH>().size(), 1U);
    // A new draw of six goods, as the server's smallest stock.
    sendStock(0, {stockGoods(7, 3, 10), stockGoods(3, 2, 50), stockGoods(4, 2, 50, 1), stockGoods(8, 1, 100),
                  stockGoods(12, 2, 50), stockGoods(13, 3, 10)});
    EXPECT_TRUE(showsText("刷新成功"));
    inspect<PetAwakingShopView>("gold");

    // Sorted, the new stock begins with 3, 4 and 7, so the third card is goods 7, whose currency
    // is spent without a question.
    click("gdStock/0/box3/btnBuy");  // soul jade: at once
    EXPECT_EQ(lastSent<CS_AWAKEN_SHOP_BUY>().goods_id, 7);
    receive(SC_AWAKEN_SHOP_BUY{.result = 0, .goods_id = 7});
    letMessagesPass();
    MainPlayData::get().bindGold = 30;
    // The first card is goods 3 for 50 bound gold. With 30 at hand, gold has to cover the 20
    // missing, so the player is asked and the number of requests stays at one.
    click("gdStock/0/box1/btnBuy");  // bound gold short by 20: asked first
    EXPECT_EQ(sent<CS_AWAKEN_SHOP_BUY>().size(), 1U);
    EXPECT_TRUE(showsText("花费20元宝补足绑元"));
    inspect<TipNomoreHintView>("awakening-shop-make-up");
}

TEST_F(AwakeningShop, WithoutFreeRefreshesATokenRefreshesWithoutAskingForGold) {
    openAllFunctions();
    // No free refresh is left, but the bag holds the tokens, and these come before gold.
    receive(SC_BAG_DATA{BagModel::BAG, 100, {{1, PetAwakingShopView::REFRESH_TOKEN, 2, 1}}});
    sendStock(0, {stockGoods(1, 1, 100), stockGoods(2, 2, 50, 1), stockGoods(3, 3, 10), stockGoods(4, 1, 100),
                  stockGoods(5, 2, 50), stockGoods(6, 3, 10, 1)});
    ASSERT_TRUE(ShopController::get().openPetAwakenShop());
    step();
    inspect<PetAwakingShopView>("token");
    EXPECT_EQ(textOf("labToken"), "1/2");
    click("btnRefresh");
    EXPECT_EQ(sent<CS_AWAKEN_SHOP_REFRESH>().size(), 1U);
    EXPECT_FALSE(showsText("是否花费")) << "no gold question while a token is held";
}

TEST_F(AwakeningShop, ARefusedRefreshIsNotToldAsDoneByTheNextStock) {
    openAllFunctions();
    sendStock(0, {stockGoods(1, 1, 100)});
    MainPlayData::get().gold = 100;
    // With no free refresh and no token the price is gold, so a question appears first and the
    // request goes out only when it is confirmed.
    ShopController::get().reqRefreshAwakenShop(0);
    click("btn_sure");
    EXPECT_EQ(sent<CS_AWAKEN_SHOP_REFRESH>().size(), 1U);
    // The error names the packet it answers, which is how the shop learns that its refresh was
    // refused. Still waiting, it would take the next stock for its answer and announce a success.
    receive(SC_SYS_ERROR{.packet_id = CS_AWAKEN_SHOP_REFRESH::ID, .text_id = text::NotEnoughGold});
    advance(3s);
    sendStock(3, {stockGoods(1, 1, 100)});  // the stock of a new day
    EXPECT_FALSE(showsText("刷新成功"));
}

TEST_F(Shop, TheActivityShopTestsTheSelectedGoodsCurrency) {
    // No goods have been set for this shop yet, so the window opens with its detail part hidden.
    ShopController::get().openActivityShop(1);
    step();
    EXPECT_FALSE(isVisible("detail"));
    game().ui().close("ActivityShopView");
    // The data goes straight into the model here, so the window has to be opened anew to show it.
    model().setActivityShopData(1, {ShopVo::initDataByNet(goods(1, POTION, PayType::Fame, 50, {.max_buy = 2})),
                                    ShopVo::initDataByNet(goods(2, STONE, PayType::BindGold, 30))});
    MainPlayData::get().fame = 100;
    ShopController::get().openActivityShop(1);
    step();
    inspect("ActivityShopView", "two_goods");
    // The second goods costs 30 bound gold, while the balance that was filled is fame. A window
    // that tested the first goods' currency would find 100 against 50 and send a request.
    click("gdGoods/1");
    click("btnBuy");
    EXPECT_TRUE(sent<CS_SHOP_BUY>().empty());
    EXPECT_TRUE(showsText("绑元不足"));
}

TEST_F(Shop, TheActivityShopShowsAShelfOfLongNamesAndLargeCountsInWholeRows) {
    // Seven lines of goods under the longest names the item table has, at the dearest prices and largest limits, priced
    // in the gold that the currency bar shows over this shop.
    const int items[] = {1050001, 2010004,  2020004, 30010002, 30020001, 25010010, 31020001,
                         2240002, 34010004, 5070002, 2010003,  STONE,    POTION,   SECOND_POTION};
    ShopGoodsList shelf;
    for (int at = 0; at < std::ssize(items); ++at) {
        // The prices fall from 99,999 to 85,556, five digits throughout. The states 0, 1 and 2
        // take turns, so goods of each state are drawn among the long names.
        shelf.push_back(ShopVo::initDataByNet(
            goods(at + 1, items[at], PayType::Gold, 99'999 - at * 1'111, {.state = at % 3, .max_buy = 999})));
    }
    model().setActivityShopData(1, shelf);
    MainPlayData::get().gold = 9'999'999;
    ShopController::get().openActivityShop(1);
    step();
    inspectThroughList("ActivityShopView", "gdGoods", "many");
}

TEST_F(Shop, AQuickBuyAnswerFiresUpdateGoodsLimitAndGoldShortAsksToRecharge) {
    sendSampleShop();
    Heard<Event::UpdateGoodsLimit> limits;
    ShopController::get().fastBuyShopItemOnce(POTION, 2);
    // The second call comes before the first is answered and must be dropped.
    ShopController::get().fastBuyShopItemOnce(POTION, 2);
    EXPECT_EQ(sent<CS_QUICK_SHOP_BUY>().size(), 1U);
    // The answer belongs to a quick purchase, yet it is the same message as for a purchase in the
    // window and has to fire the same event once.
    receive(SC_SHOP_BUY{.goods_id = 6, .bought = 0, .received = 2, .result = 1});
    EXPECT_EQ(limits.size(), 1U);

    MainPlayData::get().gold = 0;
    ShopController::get().openEnter(ViewTab::Gold, POTION);
    step();
    click("btnBuy");
    // With no gold, the press tells of the shortage and sends nothing.
    EXPECT_TRUE(showsText("元宝不足"));
    EXPECT_TRUE(sent<CS_SHOP_BUY>().empty());
}

TEST_F(Shop, TheRankTabLeadsWithItsEffectAndADiscountCountsDown) {
    const std::int64_t now = GameData::get().getServerTime();
    // The discount ends in 5400 seconds, an hour and a half. After the second that passes below,
    // the time left is cut to whole minutes and reads 1 hour 29.
    receive(SC_SHOP_DATA{{goods(1, POTION, PayType::Gold, 10, {.max_buy = 5, .category_id = ActivityType::Normal}),
                          goods(2, SECOND_POTION, PayType::Gold, 100,
                                {.discount_price = 50, .start_time = now - 10, .end_time = now + 5400})}});
    ShopController::get().openEnter(ViewTab::Gold, SECOND_POTION);
    step();
    advance(1s);
    inspect<ShopView>("rank_and_discount");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvTabs")))
        << "brought to its second tab, the column shows it whole at the top and cuts none at the foot";
    EXPECT_EQ(textOf("tab1"), "冲榜");
    EXPECT_TRUE(showsText("5折 剩余1小时29分"));
    EXPECT_TRUE(showsText("(5折)"));
}

TEST_F(Shop, TheRankTabsEffectLeavesWithTheRankShopWhenTheWindowOpensAgainWhileShown) {
    const auto rankGoods = goods(1, POTION, PayType::Gold, 10, {.category_id = ActivityType::Normal});
    receive(SC_SHOP_DATA{{rankGoods, goods(2, SECOND_POTION, PayType::Gold, 100)}});
    ShopController::get().openEnter(ViewTab::Gold);
    step();
    ASSERT_EQ(textOf("tab1"), "冲榜");
    // The effect has to be there first, or its absence at the end would prove nothing.
    ASSERT_TRUE(WidgetEffects::findEffect(findWidget("tab1"), RANK_TAB_EFFECT));
    receive(SC_SHOP_DATA{{goods(2, SECOND_POTION, PayType::Gold, 100)}});
    // The window is still open and its first tab now stands for gold. The effect was put on that
    // tab for the rank shop, so it has to be taken off when the tab changes its meaning.
    ShopController::get().openEnter(ViewTab::Gold);
    step();
    EXPECT_EQ(textOf("tab1"), "元宝");
    EXPECT_FALSE(WidgetEffects::findEffect(findWidget("tab1"), RANK_TAB_EFFECT));
}

TEST_F(Shop, ADiscountWindowThatTheServerOpensShowsAtOnceInThePanel) {
    const std::int64_t now = GameData::get().getServerTime();
    // The discount begins only in an hour, so the panel shows the plain price at first.
    receive(SC_SHOP_DATA{{goods(2, SECOND_POTION, PayType::Gold, 100,
                                {.discount_price = 50, .start_time = now + 3600, .end_time = now + 7200})}});
    ShopController::get().openEnter(ViewTab::Gold, SECOND_POTION);
    step();
    advance(1s);
    EXPECT_FALSE(showsText("(5折)"));
    // Only the discount message arrives, without a new goods list. It has to reach the goods
    // already held, and the open panel has to redraw at once.
    receive(SC_SHOP_DISCOUNT{{{.id = 2, .discount_price = 50, .start_time = now - 10, .end_time = now + 5400}}});
    step();
    EXPECT_TRUE(showsText("(5折)")) << "the price line, which no timer redraws";
    EXPECT_TRUE(showsText("现价"));
}

// A make-up is reckoned as the server buys it: bound gold first for what its balance covers, gold for the rest, each
// within what its goods' limits leave, a stage of a chain that runs out handing the rest to the next.
TEST_F(Shop, AMakeUpGoesThroughTheGoodsShownWithinTheirLimits) {
    using Outcome = MakeUpPurchase::Outcome;
    // Stone is sold for 15 bound gold without a limit and, for gold, through a chain of four
    // pieces at 20, 30, 30 and 40. The potion is forbidden, the medal is free, and the skill book
    // sells for bound gold alone.
    receive(SC_SHOP_DATA{{
        goods(3, STONE, PayType::Gold, 20, {.max_buy = 1, .buy_post = 4}),
        goods(4, STONE, PayType::Gold, 30, {.max_buy = 2, .buy_front = 3, .buy_post = 5}),
        goods(5, STONE, PayType::Gold, 40, {.max_buy = 1, .buy_front = 4}),
        goods(6, STONE, PayType::BindGold, 15),
        goods(7, POTION, PayType::Gold, 10, {.forbid_buy = 1}),
        goods(8, MEDAL, PayType::Gold, 0),
        goods(9, SKILL_BOOK, PayType::BindGold, 10, {.max_buy = 3}),
    }});
    // The costs are those of the pieces that could be placed, even when the outcome is a failure.
    // Three stones with 44 bound gold take two at 15 and one at 20 gold. Five without bound gold
    // find only four in the chain, report 120 and end as sold out. Two skill books with 15 bound
    // gold end as short of gold although 1000 is there, since no goods sell them for gold.
    const struct {
        int itemTid;
        std::int64_t missing, gold, bindGold;
        std::vector<ShopBoughtRecord> bought;
        Outcome outcome;
        std::int64_t goldCost = 0, bindGoldCost = 0;
    } cases[] = {
        {STONE, 2, 0, 30, {}, Outcome::Paid, 0, 30},
        {STONE, 3, 20, 44, {}, Outcome::Paid, 20, 30},
        {STONE, 4, 120, 0, {}, Outcome::Paid, 20 + 2 * 30 + 40},
        {STONE, 4, 119, 0, {}, Outcome::GoldShort, 20 + 2 * 30 + 40},
        {STONE, 5, 1000, 0, {}, Outcome::SoldOut, 20 + 2 * 30 + 40},
        {STONE, 5, 1000, 15, {}, Outcome::Paid, 20 + 2 * 30 + 40, 15},
        {STONE, 2, 1000, 0, {{3, 1}, {4, 1}}, Outcome::Paid, 30 + 40},
        {STONE, 1, 1000, 0, {{3, 1}, {4, 2}, {5, 1}}, Outcome::SoldOut},
        {STONE, 0, 0, 0, {}, Outcome::Paid},
        {POTION, 1, 1000, 1000, {}, Outcome::NotSold},
        {SECOND_POTION, 1, 1000, 1000, {}, Outcome::Unlisted},
        {MEDAL, 9, 0, 0, {}, Outcome::Paid},
        {SKILL_BOOK, 2, 1000, 15, {}, Outcome::GoldShort, 0, 10},
        {SKILL_BOOK, 4, 1000, 1000, {}, Outcome::SoldOut, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {} with {} gold and {} bound gold", c.missing, c.itemTid, c.gold, c.bindGold));
        // The counts are replaced for each case, while the goods list stays the same. A chain
        // keeps the member it has moved to until new goods arrive, so the stone cases with bought
        // pieces come after those that begin at goods 3.
        receive(SC_SHOP_BUY_INFO{.bought = c.bought});
        MainPlayData::get().gold = c.gold;
        MainPlayData::get().bindGold = c.bindGold;
        const MakeUpPurchase purchase = MakeUpPurchase::of(c.itemTid, c.missing);
        EXPECT_EQ(purchase.outcome, c.outcome);
        EXPECT_EQ(purchase.gold, c.goldCost);
        EXPECT_EQ(purchase.bindGold, c.bindGoldCost);
        // The plain yes or no has to agree with the reckoning: only a purchase that can be paid in
        // full counts as possible.
        EXPECT_EQ(ShopController::get().isCanBuy(c.itemTid, c.missing), c.outcome == Outcome::Paid);
    }
}
