#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "common/TempFolder.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/AwakenShop.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/ShopProtocol.h"
#include "support/PictureLook.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/shop/view/FastBuyView.h"
#include "zelgame/shop/view/ShopView.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

using namespace ShopDefine;

constexpr int SHELF_POTION = 5050001;
constexpr int CHAIN_ITEM = 2010001;
constexpr int CHAIN_FIRST = 1004;
constexpr int CHAIN_SECOND = 1005;
constexpr int CHAIN_LAST = 1006;

// Over real sockets, so that a cut connection is one.
class ShopPlay : public AgainstServer {
protected:
    ShopPlay() : AgainstServer(Link::Sockets) {}

    std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    std::int64_t balanceOf(RawPlayer& player, int attribute) {
        return server.topic<dev::Players>().get(player.character(), attribute);
    }

    void buySelected(int count = 1) {
        for (int at = 1; at < count; ++at) click("btnPlus");
        click("btnBuy");
        advance(1s);
    }

    /// What the platform's notice does once the order is paid.
    void pay(const std::string& goodsId, std::int64_t amount) {
        const auto order =
            server.payDesk()->place(MainPlayData::get().getPlayerId(), goodsId, amount, server.wholeNow());
        ASSERT_TRUE(order);
        ASSERT_EQ(server.payDesk()->notify(*order, goodsId, amount), dev::PayDesk::Notice::Credited);
        EXPECT_EQ(server.payDesk()->notify(*order, goodsId, amount), dev::PayDesk::Notice::AlreadyCredited);
        advance(1s);
    }
};

TEST_F(ShopPlay, PotionsAndAChainAreBoughtForGoldAndFameFallsShort) {
    gm("gold 1000");
    advance(1s);
    ShopController::get().openEnter(ViewTab::Gold, SHELF_POTION);
    advance(1s);
    const std::int64_t potions = held(SHELF_POTION);
    buySelected(3);
    EXPECT_EQ(held(SHELF_POTION), potions + 3);
    EXPECT_EQ(MainPlayData::get().gold, 1000 - 30);

    ShopController::get().openEnter(ViewTab::Gold, CHAIN_ITEM);
    advance(1s);
    buySelected();
    const ShopModel& model = ShopController::getModel();
    EXPECT_EQ(model.getGoodsByGoodsId(CHAIN_FIRST)->getBuyedNum(), 1);
    // The chain's next stage stands in its place, at its own price.
    EXPECT_TRUE(showsText("30"));
    buySelected(2);
    EXPECT_EQ(held(CHAIN_ITEM), 3);

    ShopController::get().openEnter(ViewTab::Fame);
    advance(1s);
    click("btnBuy");
    EXPECT_TRUE(showsText("声望不足"));
    EXPECT_TRUE(game().ui().isOpened("TipHowToBeRich"));
}

// No two goods on a shelf share a picture, even on plates of two colours: the mount's and the wings' advance pills,
// the small and the large experience pills and the pill of rebirth were one red pill in one white dish, told apart
// only by the small sign in a corner. Every shop of a currency offers a shelf of its own, not a single book.
TEST_F(ShopPlay, EveryShelfHoldsSeveralGoodsAndNoTwoLookAlike) {
    if (!PictureLook::READS_PIXELS) GTEST_SKIP() << "the frame is left unread under the leak checker";
    constexpr double ALIKE = 0.5;
    constexpr std::size_t SHELF = 8;
    gm("all");
    advance(3s);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    for (const int tab : {ViewTab::BindGold, ViewTab::Feats, ViewTab::XFChip, ViewTab::Fame, ViewTab::Honor,
                          ViewTab::GuildDonate, ViewTab::Essence, ViewTab::ForceFeats, ViewTab::XianLing}) {
        ShopController::get().openEnter(tab);
        advance(1s);
        const auto& shelf = ShopController::getModel().getGoodsListByIndex(tab);
        ASSERT_GE(shelf.size(), tab == ViewTab::XFChip ? 3U : 4U) << "tab " << tab;
        std::vector<engine::Rect> cells;
        for (std::size_t at = 0; at < std::min(shelf.size(), SHELF); ++at)
            cells.push_back(widget(fmt::format("gdGoods/{}/iconBg", at)).getDerivedRect());
        const engine::Image screen = game().director().captureFrame();
        for (std::size_t one = 0; one < cells.size(); ++one) {
            for (std::size_t other = one + 1; other < cells.size(); ++other) {
                EXPECT_LT(PictureLook::itemLikeness(screen, cells.at(one), cells.at(other)), ALIKE)
                    << shelf.at(one)->getName() << " and " << shelf.at(other)->getName();
            }
        }
        inspect<ShopView>(fmt::format("shelf of tab {}", tab));
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        advance(0.5s);
    }
}

// The shop lists a chain's first stage, and each later one once those before it are sold out: a stage asked for
// ahead of its turn is refused and costs nothing.
// A goods' line under its name says what it does, not its name again.
TEST_F(ShopPlay, NoGoodsDescriptionRestatesItsName) {
    constexpr int CHARM = 5010001;
    ShopController::get().openEnter(ViewTab::BindGold, CHARM);
    advance(1s);
    inspect<ShopView>("double-experience-charm");
    for (const int tab :
         {ViewTab::Gold, ViewTab::BindGold, ViewTab::Feats, ViewTab::XFChip, ViewTab::Fame, ViewTab::Honor,
          ViewTab::GuildDonate, ViewTab::Essence, ViewTab::ForceFeats, ViewTab::XianLing}) {
        for (const auto& goods : ShopController::getModel().getGoodsListByIndex(tab)) {
            EXPECT_FALSE(goods->getDes().starts_with(goods->getName())) << goods->getName() << ": " << goods->getDes();
        }
    }
}

TEST_F(ShopPlay, AChainsStageIsSoldOnlyOnceTheStagesBeforeItAreSoldOut) {
    RawPlayer buyer(server, "buyer");
    buyer.gm("gold 1000");
    const auto buy = [&](int goods) {
        buyer.send(CS_SHOP_BUY{.goods_id = goods, .item_id = CHAIN_ITEM, .count = 1});
        const auto answers = buyer.received<SC_SHOP_BUY>();
        return answers.empty() ? -1 : answers.back().result;
    };
    const auto items = [&] { return server.topic<dev::Bag>().count(buyer.session(), CHAIN_ITEM); };
    EXPECT_EQ(buy(CHAIN_LAST), 0);
    EXPECT_EQ(buy(CHAIN_SECOND), 0);
    EXPECT_EQ(balanceOf(buyer, AttributeConsts::UPDATE_GOLD), 1000);
    EXPECT_EQ(items(), 0);

    EXPECT_EQ(buy(CHAIN_FIRST), 1);
    EXPECT_EQ(buy(CHAIN_LAST), 0) << "the second stage has room left";
    EXPECT_EQ(buy(CHAIN_SECOND), 1);
    EXPECT_EQ(buy(CHAIN_SECOND), 1);
    EXPECT_EQ(buy(CHAIN_LAST), 1);
    EXPECT_EQ(items(), 4);
    EXPECT_EQ(balanceOf(buyer, AttributeConsts::UPDATE_GOLD), 1000 - 20 - 2 * 30 - 40);
}

TEST_F(ShopPlay, ADailyLimitComesBackWithANewDay) {
    gm("gold 1000");
    advance(1s);
    ShopController::get().openEnter(ViewTab::Gold, 2030001);
    advance(1s);
    buySelected(3);
    EXPECT_TRUE(ShopController::getModel().getGoodsByGoodsId(1003)->isSoldOut());
    gm("newday");
    advance(1s);
    EXPECT_FALSE(ShopController::getModel().getGoodsByGoodsId(1003)->isSoldOut());
    EXPECT_EQ(ShopController::getModel().getGoodsByGoodsId(CHAIN_FIRST)->getBuyedNum(), 0);
}

// A goods list that the server sends again (the rank shop opening, a timed sale ending) keeps what was bought: the
// sold-out goods stays sold out.
TEST_F(ShopPlay, AGoodsListSentAgainKeepsTheDaysPurchases) {
    gm("gold 1000");
    advance(1s);
    ShopController::get().openEnter(ViewTab::Gold, 2030001);
    advance(1s);
    buySelected(3);
    for (const char* change : {"shoprank", "openday 3"}) {
        gm(change);
        advance(1s);
        const ShopGoods stone = ShopController::getModel().getGoodsByGoodsId(1003);
        ASSERT_TRUE(stone) << change;
        EXPECT_TRUE(stone->isSoldOut()) << change;
    }
}

// The stone's gold goods sells three a day at 30; its bound gold goods, at 15, has no limit.
TEST_F(ShopPlay, AQuickBuyGoesThroughALimitedGoodsAndCountsAgainstItsLimit) {
    constexpr int STONE = 2030001;
    constexpr int STONE_OF_THE_DAY = 1003;
    gm("gold 1000");
    advance(1s);
    const auto quickBuy = [this](int count) {
        ShopController::get().fastBuyById(STONE, PayType::Gold, true);
        advance(0.2s);
        for (int at = 1; at < count; ++at) click("btnPlus");
        click("btnBuy");
        advance(1s);
    };
    const ShopModel& model = ShopController::getModel();
    const std::int64_t stones = held(STONE);
    quickBuy(2);
    EXPECT_EQ(held(STONE), stones + 2);
    EXPECT_EQ(MainPlayData::get().gold, 1000 - 60);
    EXPECT_EQ(model.getGoodsByGoodsId(STONE_OF_THE_DAY)->getBuyedNum(), 2);

    // Two more are one past what the day leaves: the popup counts one at most, and the server takes nothing.
    EXPECT_EQ(FastBuyView::mostAffordable(STONE, PayType::Gold, true), 1);
    quickBuy(2);
    EXPECT_EQ(held(STONE), stones + 2);
    EXPECT_EQ(MainPlayData::get().gold, 1000 - 60);

    // Bound gold pays for one through its own goods, and gold for the day's last.
    gm("bindgold 15");
    advance(1s);
    EXPECT_EQ(FastBuyView::mostAffordable(STONE, PayType::Gold, true), 2);
    quickBuy(2);
    EXPECT_EQ(held(STONE), stones + 4);
    EXPECT_EQ(MainPlayData::get().gold, 1000 - 90);
    EXPECT_EQ(MainPlayData::get().bindGold, 0);
    EXPECT_TRUE(model.getGoodsByGoodsId(STONE_OF_THE_DAY)->isSoldOut());
}

TEST_F(ShopPlay, ARechargeCreditsGoldVipAndTheDaysPayAndTheGiftsAreClaimedOnce) {
    const std::int64_t gold = MainPlayData::get().gold;
    pay("pay6", 600);
    EXPECT_EQ(MainPlayData::get().gold, gold + 120);
    EXPECT_EQ(VipController::getModel().getVipExp(), 60);
    EXPECT_EQ(MainPlayData::get().daypay, 6);
    EXPECT_TRUE(ChargeController::getModel().isPaidBefore("pay6"));
    EXPECT_TRUE(FirstPayController::get().isFirstPay());
    FirstPayController::get().csFirstPay();
    advance(1s);
    EXPECT_FALSE(FirstPayController::get().isFirstPayAwardGot()) << "below their function no gifts are given";
    gm("level 6");
    advance(1s);

    pay("pay6", 600);
    EXPECT_EQ(MainPlayData::get().gold, gold + 180);

    FirstPayController::get().csFirstPay();
    FirstPayController::get().csFirstPay();
    advance(1s);
    EXPECT_TRUE(FirstPayController::get().isFirstPayAwardGot());
    EXPECT_EQ(held(26010006), 1) << "the first recharge's own sword";

    gm("newday");
    advance(1s);
    EXPECT_EQ(MainPlayData::get().daypay, 0);
    pay("pay30", 3000);
    FirstPayController::get().csDayFirstPay();
    advance(1s);
    EXPECT_TRUE(FirstPayController::get().isDailyPayAwardGot());
}

// The daily gifts are those of the server's day that the window shows, counted from the opening that the client
// hears of, not from the character's own creation.
// The first recharge is rewarded by its own gifts: its day gives no daily gifts.
TEST_F(ShopPlay, TheDailyGiftsAreThoseOfTheServersDayFromTheDayAfterTheFirstRecharge) {
    constexpr int FIRST_GIFT = 1040003;
    constexpr int FOURTH_DAY = 4;
    constexpr std::int64_t GIVEN_ON_THE_FIFTH_DAY = 4;
    gm("level 6");
    gm(fmt::format("openday {}", FOURTH_DAY));
    pay("pay30", 3000);
    const std::int64_t before = held(FIRST_GIFT);
    FirstPayController::get().csDayFirstPay();
    advance(1s);
    EXPECT_FALSE(FirstPayController::get().isDailyPayAwardGot());
    EXPECT_EQ(held(FIRST_GIFT), before);

    gm("newday");
    advance(1s);
    pay("pay30", 3000);
    FirstPayController::get().csDayFirstPay();
    advance(1s);
    EXPECT_TRUE(FirstPayController::get().isDailyPayAwardGot());
    EXPECT_EQ(held(FIRST_GIFT) - before, GIVEN_ON_THE_FIFTH_DAY);
}

// A day that begins while the player is away starts his day's pay again, which his next entry shows: yesterday's
// pay offers no daily gifts.
TEST_F(ShopPlay, ADayBegunWhileThePlayerIsAwayStartsHisDaysPayAgain) {
    pay("pay30", 3000);
    ASSERT_EQ(MainPlayData::get().daypay, 30);
    returnToLogin();
    RawPlayer(server, "clock").gm("newday");
    advance(1s);
    logIn("first");
    EXPECT_EQ(MainPlayData::get().daypay, 0);
    EXPECT_FALSE(FirstPayController::getModel().isDailyPayAward());
}

TEST_F(ShopPlay, ACreditWhileThePlayerIsAwayArrivesAtTheNextEntry) {
    const auto order = server.payDesk()->place(MainPlayData::get().getPlayerId(), "pay30", 3000, server.wholeNow());
    ASSERT_TRUE(order);
    returnToLogin();
    ASSERT_EQ(server.payDesk()->notify(*order, "pay30", 3000), dev::PayDesk::Notice::Credited);
    advance(1s);
    EXPECT_EQ(server.payDesk()->notify(*order, "pay30", 2000), dev::PayDesk::Notice::Refused);
    logIn("first");
    EXPECT_EQ(VipController::getModel().getVipExp(), 300);
    EXPECT_TRUE(ChargeController::getModel().isPaidBefore("pay30"));
}

// The server restarts between an order and the platform's notice of its payment, and again between the notice and
// its credit: the order is credited all the same, once, whatever the platform sends again.
TEST_F(ShopPlay, AnOrderIsCreditedOnceAcrossRestartsOfTheServer) {
    const TempFolder folder;
    const auto start = [&] {
        return std::make_unique<dev::Server>(clock, files, dev::ServerOptions{.dataFolder = folder.path()});
    };
    const auto goldOf = [](dev::Server& server) { return RawPlayer(server, "payer", RawPlayer::Returning{}).gold(); };
    std::optional<std::string> order;
    std::int64_t unpaid = 0;
    {
        const auto before = start();
        RawPlayer payer(*before, "payer");
        unpaid = payer.gold();
        order = before->payDesk()->place(payer.id(), "pay30", 3000, before->wholeNow());
        ASSERT_TRUE(order);
    }
    // The notice comes to the restarted server, which goes down again before its game loop has credited it.
    EXPECT_EQ(start()->payDesk()->notify(*order, "pay30", 3000), dev::PayDesk::Notice::Credited);
    std::int64_t paid = 0;
    {
        const auto after = start();
        after->update(FRAME);
        paid = goldOf(*after);
        EXPECT_GT(paid, unpaid);
        EXPECT_EQ(after->payDesk()->notify(*order, "pay30", 3000), dev::PayDesk::Notice::AlreadyCredited);
    }
    const auto again = start();
    again->update(FRAME);
    EXPECT_EQ(again->payDesk()->notify(*order, "pay30", 3000), dev::PayDesk::Notice::AlreadyCredited);
    again->update(FRAME);
    EXPECT_EQ(goldOf(*again), paid) << "credited once";
}

TEST_F(ShopPlay, TheAwakeningShopRefreshesForFreeThenByTokenThenForGoldAndSells) {
    gm("gold 1000");
    gm("all");
    advance(2s);
    ASSERT_TRUE(ShopController::get().openPetAwakenShop());
    advance(1s);
    const ShopModel& model = ShopController::getModel();
    ASSERT_GE(model.getAwakenGoodsList().size(), 6U);
    for (int free = model.getPetAwakenFreeNum(); free > 0; --free) {
        click("btnRefresh");
        advance(1s);
    }
    EXPECT_EQ(model.getPetAwakenFreeNum(), 0);
    const std::int64_t gold = MainPlayData::get().gold;
    gm("item 2380001 1");
    click("btnRefresh");
    advance(1s);
    EXPECT_EQ(held(2380001), 0) << "the token pays for the refresh";
    EXPECT_EQ(MainPlayData::get().gold, gold);
    ShopController::get().reqRefreshAwakenShop(0);
    advance(1s);
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(MainPlayData::get().gold, gold - 50);
    gm("soul 1000");
    advance(1s);
    const ShopGoods goods = model.getAwakenGoodsList().front();
    ShopController::get().reqAwakenShopBuy(goods->getGoodsId());
    advance(1s);
    EXPECT_EQ(ShopController::getModel().getAwakenGoodsList().front()->getLimitRemainderNum(), 0);
}

}  // namespace

namespace {

// The awakening shop opens with the companions' awakening: a player below its level buys and refreshes nothing.
TEST_F(ShopPlay, TheAwakeningShopSellsNothingBelowTheAwakeningsLevel) {
    RawPlayer novice(server, "novice");  // at level 30
    for (const char* money : {"gold 1000", "bindgold 1000", "soul 1000"}) novice.gm(money);
    const auto stock = [&] { return novice.character().kept<SC_AWAKEN_SHOP_PANEL>(); };
    const auto before = stock();
    ASSERT_FALSE(before.goods.empty());
    const auto balances = [&] {
        using namespace AttributeConsts;
        return std::array{balanceOf(novice, UPDATE_GOLD), balanceOf(novice, UPDATE_BIND_GOLD), balanceOf(novice, SOUL)};
    };
    const auto paid = balances();
    for (const AwakenGoodsRecord& goods : before.goods) novice.send(CS_AWAKEN_SHOP_BUY{goods.id});
    novice.send(CS_AWAKEN_SHOP_REFRESH{});
    EXPECT_EQ(stock(), before) << "nothing bought, no refresh spent";
    EXPECT_EQ(balances(), paid);
    EXPECT_TRUE(novice.received<SC_AWAKEN_SHOP_BUY>().empty());

    novice.gm("level 60");
    novice.send(CS_AWAKEN_SHOP_BUY{before.goods.front().id});
    EXPECT_EQ(stock().goods.front().status, 1) << "at the awakening's level it is sold";
}

// The stock sent again would read as the refresh done.
TEST_F(ShopPlay, AnAwakeningRefreshThatNothingPaysForIsRefusedAndKeepsTheStock) {
    RawPlayer player(server, "poor");
    player.gm("level 60");
    ASSERT_LT(balanceOf(player, AttributeConsts::UPDATE_GOLD), 50);
    const auto stock = [&] { return player.character().kept<SC_AWAKEN_SHOP_PANEL>(); };
    for (int free = stock().free_left; free > 0; --free) player.send(CS_AWAKEN_SHOP_REFRESH{});
    const auto before = stock();
    ASSERT_EQ(before.free_left, 0);
    const auto stocksSent = player.received<SC_AWAKEN_SHOP_PANEL>().size();
    player.send(CS_AWAKEN_SHOP_REFRESH{});
    EXPECT_EQ(stock(), before);
    EXPECT_EQ(player.received<SC_AWAKEN_SHOP_PANEL>().size(), stocksSent);
    EXPECT_EQ(player.lastError().packet_id, CS_AWAKEN_SHOP_REFRESH::ID);
    EXPECT_EQ(player.lastRefusal(), text::NotEnoughGold);
}

// The window asks whether gold is to make up what the bound gold lacks; the server then takes both.
TEST_F(ShopPlay, GoldMakesUpTheBoundGoldThatAnAwakeningGoodsLacks) {
    constexpr int MATERIAL = 12010001;
    constexpr std::int64_t PRICE = 50;
    constexpr std::int64_t BOUND_GOLD = 30;
    gm("level 60");
    gm("gold 1000");
    advance(1s);
    dev::Players& players = server.topic<dev::Players>();
    players.add(session(), AttributeConsts::UPDATE_BIND_GOLD,
                BOUND_GOLD - players.get(session(), AttributeConsts::UPDATE_BIND_GOLD));
    auto& stock = session().character->kept<SC_AWAKEN_SHOP_PANEL>().goods;
    ASSERT_FALSE(stock.empty());
    stock.front() = {.id = 1, .item_id = MATERIAL, .price_type = 2, .price = PRICE, .is_bind = 1, .num = 1};
    server.topic<dev::AwakenShop>().onEntry(session());
    advance(1s);
    const std::int64_t gold = MainPlayData::get().gold;
    const std::int64_t materials = held(MATERIAL);
    ASSERT_TRUE(ShopController::get().openPetAwakenShop());
    advance(1s);
    click("gdStock/0/box1/btnBuy");
    EXPECT_TRUE(showsText("花费20元宝补足绑元"));
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(MainPlayData::get().bindGold, 0);
    EXPECT_EQ(MainPlayData::get().gold, gold - (PRICE - BOUND_GOLD));
    EXPECT_EQ(held(MATERIAL), materials + 1);
    EXPECT_EQ(ShopController::getModel().getAwakenGoodsList().front()->getLimitRemainderNum(), 0);
}

// The skill chips that the shop counts are the character's own and the time-limited ones in his bag, which pay first;
// those that have run out pay for nothing.
TEST_F(ShopPlay, TimeLimitedSkillChipsInTheBagPayFirst) {
    constexpr int TIMED_CHIP = 2230001;
    constexpr int CHIP_BOOK = 1140001;
    constexpr int CHIP_BOOK_GOODS = 3005;
    constexpr std::int64_t IN_BAG = 30;
    constexpr std::int64_t OWN = 40;
    constexpr std::int64_t BOOK_PRICE = 50;
    dev::Bag& bag = server.topic<dev::Bag>();
    bag.give(session(), {{.tid = TIMED_CHIP, .num = IN_BAG, .deadline = server.wholeNow() + 3600}}, 0);
    gm(fmt::format("skillchip {}", OWN));
    advance(1s);
    const std::int64_t own = MainPlayData::get().petSkillChip;
    const std::int64_t books = held(CHIP_BOOK);
    ShopController::get().openEnter(ViewTab::XFChip, CHIP_BOOK);
    advance(1s);
    buySelected();
    EXPECT_EQ(held(CHIP_BOOK), books + 1);
    EXPECT_EQ(held(TIMED_CHIP), 0);
    EXPECT_EQ(MainPlayData::get().petSkillChip, own - (BOOK_PRICE - IN_BAG));

    RawPlayer buyer(server, "buyer");
    bag.give(buyer.session(), {{.tid = TIMED_CHIP, .num = BOOK_PRICE, .deadline = server.wholeNow() + 1}}, 0);
    advance(2s);
    buyer.send(CS_SHOP_BUY{.goods_id = CHIP_BOOK_GOODS, .item_id = CHIP_BOOK, .count = 1});
    ASSERT_FALSE(buyer.received<SC_SHOP_BUY>().empty());
    EXPECT_EQ(buyer.received<SC_SHOP_BUY>().back().result, 0) << "the chips have run out";
    EXPECT_EQ(bag.count(buyer.session(), TIMED_CHIP), 0) << "what has run out counts for nothing";
    std::int64_t kept = 0;
    for (const ItemRecord& item : dev::Bag::items(*buyer.session().character)) {
        if (item.tid == TIMED_CHIP) kept += item.count;
    }
    EXPECT_EQ(kept, BOOK_PRICE) << "the chips that ran out were not taken";
}

TEST_F(ShopPlay, ACreditDuringACutConnectionArrivesWithTheResume) {
    const std::int64_t gold = MainPlayData::get().gold;
    const auto order = server.payDesk()->place(MainPlayData::get().getPlayerId(), "pay68", 6800, server.wholeNow());
    ASSERT_TRUE(order);
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    ASSERT_EQ(server.payDesk()->notify(*order, "pay68", 6800), dev::PayDesk::Notice::Credited);
    advance(1s);
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_EQ(MainPlayData::get().gold, gold + 1360);
    EXPECT_EQ(MainPlayData::get().daypay, 68);
    EXPECT_TRUE(ChargeController::getModel().isPaidBefore("pay68"));
}

}  // namespace
