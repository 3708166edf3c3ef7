/*
 * Trades on the market through the client and through raw players, and checks both ends: the
 * client's models and views, and the server's bags, gold and store of listings. A listing takes
 * its goods out of the seller's bag until it is bought or taken down, so many checks compare gold
 * and items before and after. What the client does needs time to pass before its answer shows,
 * while a raw player's packets and bag are often read right after the send. The last fixture runs
 * on a saving server and reads a listing back from its folder.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/market/Market.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/MarketProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/item_data.h"
#include "texts/itemtips.h"
#include "texts/market.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketRecordView.h"
#include "zelgame/market/view/MarketSaleView.h"
#include "zelgame/market/view/MarketView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

using namespace std::chrono_literals;
using namespace MarketDefine;

namespace {

constexpr int SWORD = 26010004;  // purple, level 10, a weapon
constexpr int STONE = 2030001;
// Sent as a listing's total, so it is the price of the whole count. The buyer loses and the seller
// gains exactly this amount; nothing is held back between them.
constexpr std::int64_t PRICE = 500;

class MarketPlay : public AgainstServer {
protected:
    MarketPlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    // The base set-up comes first, as the commands need a client that is in the game. Level 60
    // lies above the 40 at which the last level test can buy, and 5000 gold would pay for ten buys
    // at PRICE.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 60");
        gm("gold 5000");
        advance(1s);
    }

    static MarketModel& market() { return MarketController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    // Gives the id of the first stack of that kind, as listings are made from a stack and not from
    // a kind. 0 means the bag holds none, which is also used to check that a listed item has left
    // it.
    static ItemId stackOf(dev::Character& character, int tid) {
        for (const ItemRecord& item : dev::Bag::items(character)) {
            if (item.tid == tid) return item.id;
        }
        return 0;
    }
    /// A second player who can buy on the market.
    static void makeBuyer(RawPlayer& buyer) {
        buyer.gm("level 60");
        buyer.gm("gold 5000");
    }
    /// A sword that a second player lists.
    std::int64_t listSword(RawPlayer& seller) {
        // The result is the listing's index, by which buying, cancelling and calling name it. It
        // is 0 when the server made no listing, so callers assert on it before they go on.
        seller.gm("level 60");
        seller.gm(fmt::format("item {} 1", SWORD));
        seller.send(CS_SALE_ADDNEW{.item_id = stackOf(seller.character(), SWORD), .count = 1, .total = PRICE});
        const auto listed = seller.received<SC_SALE_ADDNEW>();
        return listed.empty() ? 0 : listed.back().good.index;
    }
    /// Jumps both ends' clock, as if the time had passed. An activity that began meanwhile may announce itself over
    /// the market, and its notice is closed.
    void passTime(double seconds) {
        // The clock jumps first; the 2 seconds played after it let client and server act on the
        // new time, so a notice has come up before it is looked for.
        clock.advance(seconds);
        advance(2s);
        if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    }
};

}  // namespace

TEST_F(MarketPlay, AListingIsFoundByItsSubTabWithAFilterAndByNameAndBoughtOnce) {
    RawPlayer seller(server, "seller");
    seller.gm("level 60");
    seller.gm(fmt::format("item {} 1", SWORD));
    advance(0.5s);
    seller.send(CS_SALE_ADDNEW{.item_id = stackOf(seller.character(), SWORD), .count = 1, .total = PRICE});
    advance(0.5s);
    ASSERT_EQ(seller.received<SC_SALE_ADDNEW>().size(), 1U);
    // The listing holds the sword from here on, so the seller's bag must not.
    EXPECT_EQ(stackOf(seller.character(), SWORD), 0);

    click("btnSwitch");  // the HUD's menu
    advance(0.5s);
    click("btnMarket");
    advance(1s);
    ASSERT_TRUE(isOpen<MarketView>());
    click("tab1");
    click("sub1");
    advance(0.5s);
    EXPECT_EQ(market().getCurTypeInfo().searchType, 101);
    click("wtColor");
    // Options are numbered from 0 while the filter's colors are not: option 2 sets color 3. The
    // sword's listing must pass this filter.
    click("lvOptions/2");
    advance(0.5s);
    EXPECT_EQ(market().getCurTypeInfo().color, 3);
    ASSERT_EQ(market().getCurTypeGoodDatas().size(), 1U);
    inspect<MarketView>("filtered");

    // The name is typed with spaces around and inside it, and must find the sword all the same.
    // The search replaces the sub-tab's type with SearchResultType.
    type("ebInput", " 紫霄 长剑 ");
    click("btnSearch");
    advance(0.5s);
    EXPECT_EQ(market().getCurTypeInfo().searchType, SearchResultType);
    ASSERT_EQ(market().getCurTypeGoodDatas().size(), 1U);

    // Both purses are read just before the buy, so the checks are on the differences: 500 less
    // here, 500 more with the seller.
    const std::int64_t buyerGold = MainPlayData::get().getGold();
    const std::int64_t sellerGold = seller.gold();
    click("btnBuy");
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(MainPlayData::get().getGold(), buyerGold - PRICE);
    EXPECT_EQ(seller.gold(), sellerGold + PRICE);
    EXPECT_EQ(held(SWORD), 1);
    EXPECT_TRUE(isOpen<GetItemView>());
    close<GetItemView>();
    EXPECT_TRUE(market().getCurTypeGoodDatas().empty());
    // The same deal is recorded from both sides: as DealBuy with the client and as DealSale with
    // the seller, whose list of own goods is empty again.
    EXPECT_EQ(market().getDealRecordByType(DealBuy).size(), 1U);
    ASSERT_FALSE(seller.received<SC_SALE_UPDATE_RECORD>().empty());
    EXPECT_EQ(seller.received<SC_SALE_UPDATE_RECORD>().back().record.type, DealSale);
    EXPECT_TRUE(seller.received<SC_SALE_MYOWN>().back().goods.empty());

    // The listing is gone: a second buy is refused, and takes nothing.
    sendNetMsg(CS_SALE_BUY{.index = seller.received<SC_SALE_ADDNEW>().front().good.index});
    advance(0.5s);
    EXPECT_EQ(MainPlayData::get().getGold(), buyerGold - PRICE);
    click("btnRecord");
    advance(0.5s);
    click("lv/1");
    inspect<MarketRecordView>("purchases");
}

TEST_F(MarketPlay, AnExpiredListingIsRelistedAndAnotherTakenDown) {
    gm(fmt::format("item {} 30", STONE));
    advance(0.5s);
    const std::int64_t stones = held(STONE);
    MarketController::get().openEnter();
    advance(0.5s);
    click("btnSale");
    advance(0.5s);
    ASSERT_TRUE(isOpen<MarketSaleView>());
    const auto sellable = market().getCanSaleItems();
    // The position in the sellable list is also the cell's number on the page: an item found at
    // position 3 is clicked as pgv2/3. The list is kept in a local so that the iterator stays
    // valid. The second listing uses the same number, which holds because the first leaves stones
    // over.
    const auto found = std::ranges::find_if(sellable, [](const Item& item) { return item->getTid() == STONE; });
    ASSERT_NE(found, sellable.end());
    click(fmt::format("pgv2/{}", found - sellable.begin()));
    // One press raises the count from 1 to 2. The second listing is made without it, so 2 + 1 = 3
    // stones leave the bag.
    click("btnAdd1");
    advance(0.2s);
    click("btnOnSale");
    advance(0.5s);
    click(fmt::format("pgv2/{}", found - sellable.begin()));
    click("btnOnSale");
    advance(0.5s);
    ASSERT_EQ(market().getMyOnSaleList().size(), 2U);
    EXPECT_EQ(held(STONE), stones - 3);
    // The listings' 上架成功 have risen away from the rows they cross.
    letMessagesPass();
    inspect<MarketSaleView>("live");

    // Both listings were made before the jump, so a jump by the full sale time runs both of them
    // out.
    passTime(static_cast<double>(GoodOnSaleTime));
    close<MarketSaleView>();
    click("btnSale");  // the window asks for the own listings again
    advance(0.5s);
    EXPECT_TRUE(market().isHaveGoodOverdue());
    inspect<MarketSaleView>("expired");
    // A call that reaches the server after the listing ran out is refused as expired.
    sendNetMsg(CS_SALE_CHAT{.index = market().getMyOnSaleList().front().index});
    advance(0.5s);
    EXPECT_TRUE(showsText(lang(text::MarketListingExpired)));
    click("btnAgain");
    advance(0.5s);
    EXPECT_FALSE(market().isHaveGoodOverdue() && market().getMyOnSaleList().front().deadline == 0);
    click("btnDown");
    advance(0.5s);
    EXPECT_EQ(market().getMyOnSaleList().size(), 1U);
    // The check does not depend on which listing was taken down. From 30 stones, 27 are left after
    // listing; taking down the single one gives 28, taking down the pair gives 29, and both
    // satisfy at least 28.
    EXPECT_GE(held(STONE), stones - 2);
}

// The seller's page lists his own goods too: one that another buys leaves it, as it leaves his sale window.
TEST_F(MarketPlay, AListingThatAnotherBuysLeavesTheSellersPage) {
    RawPlayer buyer(server, "buyer");
    makeBuyer(buyer);
    gm(fmt::format("item {} 5", STONE));
    advance(0.5s);
    MarketController::get().openEnter();
    advance(0.5s);
    click("btnSale");
    advance(0.5s);
    const auto sellable = market().getCanSaleItems();
    const auto found = std::ranges::find_if(sellable, [](const Item& item) { return item->getTid() == STONE; });
    ASSERT_NE(found, sellable.end());
    click(fmt::format("pgv2/{}", found - sellable.begin()));
    click("btnOnSale");
    advance(0.5s);
    ASSERT_EQ(market().getMyOnSaleList().size(), 1U);
    close<MarketSaleView>();
    advance(0.5s);
    ASSERT_EQ(market().getCurTypeGoodDatas().size(), 1U);
    EXPECT_FALSE(isVisible("wtNoSale"));

    // The buyer names the listing by the index in the client's own list. The test asks for no
    // refresh afterwards, so the sale itself has to reach the seller's client and empty both the
    // sale list and the market page.
    buyer.send(CS_SALE_BUY{.index = market().getMyOnSaleList().front().index});
    advance(1s);
    ASSERT_FALSE(buyer.received<SC_SALE_OP_SUCC>().empty());
    EXPECT_TRUE(market().getMyOnSaleList().empty());
    EXPECT_TRUE(market().getCurTypeGoodDatas().empty());
    EXPECT_TRUE(isVisible("wtNoSale"));
    letMessagesPass();
    inspect<MarketView>("sold");
}

TEST_F(MarketPlay, GoldAndItemsAreConservedThroughRepeatedTapsAndACutConnection) {
    RawPlayer seller(server, "seller");
    seller.gm("level 60");
    seller.gm(fmt::format("item {} 20", STONE));
    advance(0.5s);
    dev::Character& buyer = *session().character;
    const std::int64_t goldBefore = goldOf(buyer) + seller.gold();
    // A stone can be in the client's bag, in the seller's bag or in a listing, and the sum over
    // the three shows one lost or doubled on the way. The first part is read from the client, so
    // time must pass before a call for it to have caught up.
    const auto stonesEverywhere = [&] {
        std::int64_t listed = 0;
        for (const auto& listing : server.topic<dev::Market>().store().all())
            listed += listing.tid == STONE ? listing.record.item_num : 0;
        return held(STONE) + server.topic<dev::Bag>().count(seller.session(), STONE) + listed;
    };
    const std::int64_t stonesBefore = stonesEverywhere();
    // Three listings of 2 leave 14 of the seller's 20 stones in his bag and 6 on the market, so
    // the sum stays the same. The stack is looked up anew for each listing.
    for (int listing = 0; listing < 3; ++listing)
        seller.send(CS_SALE_ADDNEW{.item_id = stackOf(seller.character(), STONE), .count = 2, .total = 40});
    advance(0.5s);
    EXPECT_EQ(stonesEverywhere(), stonesBefore);

    MarketController::get().openEnter();
    advance(1s);
    ASSERT_EQ(market().getCurTypeGoodDatas().size(), 3U);
    const std::int64_t first = market().getCurTypeGoodDatas().at(0).index;
    // The buy is sent twice and the link is cut before time passes, so the test does not rely on
    // how many of the two arrive. However many do, this listing may be sold and paid for once.
    MarketController::get().csSaleBuy(first);
    MarketController::get().csSaleBuy(first);
    cutConnection();
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    MarketController::get().csSaleBuy(first);  // sold already: refused, nothing taken
    // Taken from the back of the page, while the first came from its front, so the two requests
    // are for different listings.
    const std::int64_t second =
        market().getCurTypeGoodDatas().empty() ? 0 : market().getCurTypeGoodDatas().back().index;
    MarketController::get().csSaleBuy(second);
    advance(1s);
    EXPECT_EQ(goldOf(buyer) + seller.gold(), goldBefore);
    EXPECT_EQ(stonesEverywhere(), stonesBefore);
    // Of the three listings the first and the second are sold, which leaves 1. Fewer would mean
    // that a repeated request had taken another listing.
    EXPECT_EQ(server.topic<dev::Market>().store().all().size(), 1U);
}

// Two pieces of one kind whose rolls differ are not one listing: it would carry the first's roll for both.
TEST_F(MarketPlay, PiecesOfOtherRollsAreListedApartAndComeBackAsTheyWere) {
    constexpr int PIECE = 10010004;  // companion equipment, rolled when made
    RawPlayer seller(server, "roller");
    seller.gm("level 60");
    seller.gm(fmt::format("item {} 2", PIECE));
    // Pointers into the server's live bag, so that the test can write the rolls into the records
    // themselves. They are good as long as the bag's items stay where they are, which is why they
    // are not used once a piece has been listed.
    std::vector<ItemRecord*> pieces;
    for (ItemRecord& item : dev::Bag::items(seller.character())) {
        if (item.tid == PIECE) pieces.push_back(&item);
    }
    ASSERT_EQ(pieces.size(), 2U);
    // The two rolls differ in value alone, 10 against 90, with the same index and type. That value
    // is also the key by which heldRolls sorts.
    pieces[0]->attr_list = {{.index = 5134201, .type = 1, .value = 10}};
    pieces[1]->attr_list = {{.index = 5134201, .type = 1, .value = 90}};
    // Copies in ascending order of value, the order that heldRolls returns, so both compare equal
    // when nothing has changed, even after a listed record has left the bag.
    const std::vector<std::vector<RandomAttr>> rolls{pieces[0]->attr_list, pieces[1]->attr_list};
    // Sorted because a piece that comes back from the market need not return to its old position.
    // Each piece must carry at least one attribute, since at(0) throws on an empty roll.
    const auto heldRolls = [&] {
        std::vector<std::vector<RandomAttr>> held;
        for (const ItemRecord& item : dev::Bag::items(seller.character())) {
            if (item.tid == PIECE) held.push_back(item.attr_list);
        }
        std::ranges::sort(held, {}, [](const auto& roll) { return roll.at(0).value; });
        return held;
    };

    seller.send(CS_SALE_ADDNEW{.item_id = pieces[0]->id, .count = 2, .total = 100});
    EXPECT_TRUE(seller.received<SC_SALE_ADDNEW>().empty()) << "two rolls in one listing are refused";
    EXPECT_EQ(heldRolls(), rolls);

    // The piece with 90 is listed, not the first of its kind, so a server that went by kind
    // instead of id would show up here with the roll of 10.
    seller.send(CS_SALE_ADDNEW{.item_id = pieces[1]->id, .count = 1, .total = 100});
    const auto listed = seller.received<SC_SALE_ADDNEW>();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed.front().good.attr_list, rolls[1]);
    seller.send(CS_SALE_CANCEL{.index = listed.front().good.index});
    EXPECT_EQ(heldRolls(), rolls) << "the piece taken down is the one listed";
}

// What a piece carries beyond the pages' attributes and maker (its refining and strengthening) reaches the buyer, and
// a piece refined otherwise is no copy of it: it is listed apart.
TEST_F(MarketPlay, ARefinedPieceReachesItsBuyerWhole) {
    constexpr int PIECE = 10010004;  // companion equipment
    RawPlayer seller(server, "smith");
    seller.gm("level 60");
    seller.gm(fmt::format("item {} 2", PIECE));
    std::vector<ItemRecord*> pieces;
    for (ItemRecord& item : dev::Bag::items(seller.character())) {
        if (item.tid == PIECE) pieces.push_back(&item);
    }
    ASSERT_EQ(pieces.size(), 2U);
    pieces[1]->attr_list = pieces[0]->attr_list;  // of one roll, they differ in their refining alone
    ItemRecord& refined = *pieces[0];
    refined.refine_lv = 3;
    refined.refine_exp = 40;
    refined.strength = 2;
    // A copy, because the record leaves the seller's bag with the listing, and what the buyer
    // receives is compared with it field by field.
    const ItemRecord sold = refined;
    seller.send(CS_SALE_ADDNEW{.item_id = sold.id, .count = 2, .total = 100});
    EXPECT_TRUE(seller.received<SC_SALE_ADDNEW>().empty()) << "a refined and a plain piece are not one listing";
    seller.send(CS_SALE_ADDNEW{.item_id = sold.id, .count = 1, .total = 100});
    const auto listed = seller.received<SC_SALE_ADDNEW>();
    ASSERT_EQ(listed.size(), 1U);

    // The buy needs the index alone, so the market's window is not opened in this test.
    MarketController::get().csSaleBuy(listed.front().good.index);
    advance(1s);
    const auto& held = dev::Bag::items(*session().character);
    // Looked up by kind, as the test does not suppose that the piece keeps its id on the way. The
    // id found here then serves to fetch the same piece from the client's bag.
    const auto bought = std::ranges::find(held, PIECE, &ItemRecord::tid);
    ASSERT_NE(bought, held.end());
    EXPECT_EQ(bought->refine_lv, sold.refine_lv);
    EXPECT_EQ(bought->refine_exp, sold.refine_exp);
    EXPECT_EQ(bought->strength, sold.strength);
    EXPECT_EQ(bought->color, sold.color);
    const Item shown = BagController::getModel().getItemById(bought->id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getRefineLevel(), sold.refine_lv) << "the client's bag shows the piece as it was sold";
}

// A listing cannot carry a time limit: a timed stack is refused, and a listing of the rest leaves it out.
TEST_F(MarketPlay, ATimedItemIsNotListed) {
    RawPlayer seller(server, "timer");
    seller.gm("level 60");
    dev::Bag& bag = server.topic<dev::Bag>();
    // The bag gets two stacks of one kind: 2 stones that expire 3600 seconds after the server's
    // present time and, from the next command, 3 without a limit.
    bag.give(seller.session(), {{.tid = STONE, .num = 2, .deadline = server.wholeNow() + 3600}}, 0);
    seller.gm(fmt::format("item {} 3", STONE));
    // An expired_time above 0 marks a timed item. Comparing that with the flag picks the first
    // timed stack for true and the first untimed one for false; 0 means there is no such stack.
    const auto stackOfTime = [&](bool isTimed) {
        for (const ItemRecord& item : dev::Bag::items(seller.character())) {
            if (item.tid == STONE && (item.expired_time > 0) == isTimed) return item.id;
        }
        return ItemId{0};
    };
    seller.send(CS_SALE_ADDNEW{.item_id = stackOfTime(true), .count = 1, .total = 10});
    EXPECT_TRUE(seller.received<SC_SALE_ADDNEW>().empty());
    // 5 is the count of both stacks together, so this could be met only by drawing in the 2 timed
    // stones.
    seller.send(CS_SALE_ADDNEW{.item_id = stackOfTime(false), .count = 5, .total = 10});
    EXPECT_TRUE(seller.received<SC_SALE_ADDNEW>().empty()) << "only 3 stones are free of a time limit";
    seller.send(CS_SALE_ADDNEW{.item_id = stackOfTime(false), .count = 3, .total = 10});
    EXPECT_EQ(seller.received<SC_SALE_ADDNEW>().size(), 1U);
    // The listing took the 3 free stones out of 5, and the 2 timed ones remain.
    EXPECT_EQ(bag.count(seller.session(), STONE), 2);
}

// Two buyers' requests for one listing reach the server together: one takes it, the other is refused and pays
// nothing, and the seller is paid once.
TEST_F(MarketPlay, OfTwoBuyersAtOnceOneGetsTheListingAndTheOtherPaysNothing) {
    RawPlayer seller(server, "seller");
    RawPlayer rival(server, "rival");
    makeBuyer(rival);
    const std::int64_t index = listSword(seller);
    ASSERT_NE(index, 0);
    MarketController::get().openEnter();
    advance(1s);
    ASSERT_EQ(market().getCurTypeGoodDatas().size(), 1U);
    dev::Character& self = *session().character;
    const std::int64_t selfGold = goldOf(self);
    const std::int64_t rivalGold = rival.gold();
    const std::int64_t sellerGold = seller.gold();

    // No time is played between the client's confirmation and the rival's request. The test
    // supposes no winner and works out afterwards who it was.
    click("btnBuy");
    click("btn_sure");
    rival.send(CS_SALE_BUY{.index = index});
    advance(1s);
    const std::int64_t rivalSwords = server.topic<dev::Bag>().count(rival.session(), SWORD);
    ASSERT_EQ(held(SWORD) + rivalSwords, 1) << "one sword, to one of them";
    // The sword's holder decides what the purses must show. If the rival has it, he is 500 poorer
    // and the client's gold is unchanged; otherwise it is the other way round.
    const bool isRivals = rivalSwords == 1;
    EXPECT_EQ(goldOf(self), isRivals ? selfGold : selfGold - PRICE);
    EXPECT_EQ(rival.gold(), isRivals ? rivalGold - PRICE : rivalGold);
    EXPECT_EQ(seller.gold(), sellerGold + PRICE) << "the seller is paid once";
    EXPECT_TRUE(server.topic<dev::Market>().store().all().empty());
    // A deal record goes to the winner alone, so the counts are 0 and 1 or 1 and 0.
    EXPECT_EQ(market().getDealRecordByType(DealBuy).size(), isRivals ? 0U : 1U);
    EXPECT_EQ(rival.received<SC_SALE_UPDATE_RECORD>().size(), isRivals ? 1U : 0U);
}

// A piece bought or taken down needs a slot of its own: beyond the bag's last one no window would show it. A full bag
// refuses it, and the gold and the listing stay.
TEST_F(MarketPlay, APieceIsNotHandedIntoAFullBag) {
    RawPlayer seller(server, "packed");
    RawPlayer buyer(server, "laden");
    makeBuyer(buyer);
    const std::int64_t index = listSword(seller);
    ASSERT_NE(index, 0);
    // maxnum is the size of a full stack, so this many stones take up every slot: with stacks of
    // 10 and 4 slots it would be 40. A failed assertion leaves this lambda, not the test that
    // calls it.
    const auto fill = [&](RawPlayer& player) {
        const auto stone = conf(table::item_data).find(STONE);
        server.topic<dev::Bag>().give(player.session(), STONE, stone->maxnum * dev::Bag::CAPACITY);
        ASSERT_EQ(dev::Bag::items(player.character()).size(), static_cast<std::size_t>(dev::Bag::CAPACITY));
    };
    fill(buyer);
    const std::int64_t gold = buyer.gold();
    EXPECT_EQ(buyer.refusalOf(CS_SALE_BUY{.index = index}), text::BagIsFull);
    EXPECT_EQ(buyer.gold(), gold);
    // Filled only now, since the seller's bag needed room for the sword before it was listed. The
    // refusal of the buy has left the listing in place to be cancelled.
    fill(seller);
    EXPECT_EQ(seller.refusalOf(CS_SALE_CANCEL{.index = index}), text::BagIsFull);
    EXPECT_EQ(server.topic<dev::Market>().store().all().size(), 1U);
    // The refused piece stays with the listing and is in neither bag, so it is not handed over and
    // kept on sale at once.
    EXPECT_EQ(server.topic<dev::Bag>().count(seller.session(), SWORD), 0);
}

// Below the market's level the server neither lists nor sells, whatever the client sends.
TEST_F(MarketPlay, BelowTheMarketsLevelNothingIsListedOrBought) {
    RawPlayer seller(server, "seller");
    const std::int64_t index = listSword(seller);
    ASSERT_NE(index, 0);
    // He gets gold and stones beforehand, so that his level is the one thing that stands in the
    // way of a buy or a listing.
    RawPlayer novice(server, "novice");  // at level 30
    novice.gm("gold 5000");
    novice.gm(fmt::format("item {} 5", STONE));
    const std::int64_t gold = novice.gold();
    novice.send(CS_SALE_BUY{.index = index});
    novice.send(CS_SALE_ADDNEW{.item_id = stackOf(novice.character(), STONE), .count = 1, .total = 10});
    EXPECT_EQ(novice.gold(), gold);
    EXPECT_EQ(server.topic<dev::Bag>().count(novice.session(), SWORD), 0);
    EXPECT_EQ(server.topic<dev::Bag>().count(novice.session(), STONE), 5);
    EXPECT_TRUE(novice.received<SC_SALE_ADDNEW>().empty());
    ASSERT_EQ(server.topic<dev::Market>().store().all().size(), 1U) << "the sword is still for sale";

    novice.gm("level 40");
    // The very request that was refused before now succeeds, with nothing changed but the level:
    // 500 of his gold go, and the sword arrives.
    novice.send(CS_SALE_BUY{.index = index});
    EXPECT_EQ(server.topic<dev::Bag>().count(novice.session(), SWORD), 1) << "at the market's level it is sold";
    EXPECT_EQ(novice.gold(), gold - PRICE);
}

// A seller's call goes to the world with a link to the market: the player taps it on the HUD's chat strip, the market
// opens on the goods of that item alone, and he buys it from there.
TEST_F(MarketPlay, ACallsLinkOnTheChatStripOpensTheMarketOnItsItem) {
    RawPlayer seller(server, "crier");
    const std::int64_t index = listSword(seller);
    ASSERT_NE(index, 0);
    seller.send(CS_SALE_CHAT{.index = index});
    // The seller has his answer right after the send, while the chat line needs the following
    // second to reach the client's strip.
    ASSERT_EQ(seller.received<SC_SALE_OP_SUCC>().size(), 1U);
    advance(1s);
    const auto lines = widget<zel::ListView>("conMsg/bg/message").getItems();
    ASSERT_FALSE(lines.empty());
    // Asks for the screen position of the first link in the last line, and has no value when the
    // line carries none. The tap follows at once, as the position holds only while the strip stays
    // still.
    const auto link = lines.back().as<zel::RichLabel>()->getLinkScreenCenter(0);
    ASSERT_TRUE(link.has_value()) << "the call shows its market link";
    tap(*link);
    advance(1s);
    ASSERT_TRUE(isOpen<MarketView>());
    EXPECT_EQ(market().getCurTypeInfo().searchType, SearchResultType);
    ASSERT_EQ(market().getCurTypeGoodDatas().size(), 1U);
    // The kind of item would not prove enough: the index shows that the good on the page is the
    // very listing the seller called out.
    EXPECT_EQ(market().getCurTypeGoodDatas().front().index, index);
    inspect<MarketView>("called");
    click("btnBuy");
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(held(SWORD), 1);
}

// Uses a server that keeps its data in folderPath(), so a test can read there what has been
// written so far.
class MarketSaved : public AgainstSavingServer {};

// The seller's bag is saved while the server runs; the listing that holds his items is too, and a process that ends
// without its last save loses neither.
TEST_F(MarketSaved, AListingIsSavedWhileTheServerRuns) {
    RawPlayer seller(server, "keeper");
    seller.gm("level 60");
    seller.gm(fmt::format("item {} 1", SWORD));
    const auto sword = std::ranges::find(dev::Bag::items(seller.character()), SWORD, &ItemRecord::tid);
    ASSERT_NE(sword, dev::Bag::items(seller.character()).end());
    seller.send(CS_SALE_ADDNEW{.item_id = sword->id, .count = 1, .total = PRICE});
    ASSERT_EQ(seller.received<SC_SALE_ADDNEW>().size(), 1U);
    // Gives the running server time to save by itself. The test does not stop it before reading,
    // so what is found below does not come from a save at shutdown.
    advance(11s);

    // A second store opened on the same folder sees what is on disk, apart from the listings that
    // the running server holds in memory.
    const dev::MarketStore saved(folderPath());
    ASSERT_EQ(saved.all().size(), 1U);
    EXPECT_EQ(saved.all().front().tid, SWORD);
    EXPECT_EQ(saved.all().front().record.seller_id, seller.id());
}
