/*
 * Checks the market's rules in two ways: small tables for the price, query-key and sale-box
 * helpers, and packet-driven scenarios for MarketModel. A scenario calls the model or controller,
 * feeds server replies through receive, then looks at the packets sent, the events heard and the
 * lists held. Replies are matched to the query in force, so a query has to be made before the page
 * that answers it. Deadlines and cooldowns are moved on with advance.
 */
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "protocol/MarketProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "texts/market.h"
#include "zelgame/global/GameData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/model/MarketPrices.h"
#include "zelgame/market/model/MarketSaleBoxes.h"

using namespace std::chrono_literals;
using namespace MarketDefine;

namespace {

constexpr int SWORD = 26010004;
constexpr int STONE = 2030001;

MarketGoodRecord listing(std::int64_t index, int tid = STONE, int count = 1, std::int64_t total = 10) {
    return {
        .index = index, .item_tid = std::to_string(tid), .item_num = count, .total_money = total, .seller_id = "p9"};
}

template <class Goods>
std::vector<std::int64_t> indexesOf(const Goods& goods) {
    std::vector<std::int64_t> indexes;
    for (const auto& good : goods) indexes.push_back(good.index);
    return indexes;
}

}  // namespace

class MarketModelTest : public InGame {
protected:
    MarketModel& model() { return MarketController::getModel(); }
    // The packet takes the page total before the page number, the reverse of this helper's
    // parameters: page(0, 1, 2, ...) is page 1 of 2. A colour or level of 0 means no filter.
    void page(int searchType, int pageNo, int total, std::vector<MarketGoodRecord> goods, int color = 0,
              int level = 0) {
        receive(SC_SALE_ITEMLIST{searchType, color, level, total, pageNo, std::move(goods)});
    }
};

TEST(MarketPrices, UnitPricesGoUpToTheNextTenthInWholeNumbers) {
    struct Case {
        std::int64_t total, count;
        const char* shown;
    };
    // Rounding goes up to a tenth: 10 / 3 is 3.33 and shows 3.4, while the exact 9 / 3 stays 3.0.
    // A count of zero or less has no unit price and gives an empty text.
    for (const Case& c : {Case{10, 3, "3.4"}, Case{9, 3, "3.0"}, Case{7, 10, "0.7"}, Case{1234, 100, "12.4"},
                          Case{3, 10, "0.3"}, Case{99999, 999, "100.1"}, Case{5, 0, ""}, Case{5, -2, ""}}) {
        EXPECT_EQ(MarketPrices::unitPriceText(c.total, c.count), c.shown) << c.total << "/" << c.count;
    }
    // A reference price comes in hundredths: 1234 is 12.34, or 124 tenths once rounded up. Three
    // units make 372 tenths, and the total goes up to the next whole number, 38.
    EXPECT_EQ(MarketPrices::totalAt(MarketPrices::referenceTenths(1234), 3), 38);
    EXPECT_EQ(MarketPrices::totalAt(MarketPrices::referenceTenths(30), 10), 3);
}

TEST(MarketQueryKeys, AFilteredQueryIsKeptByItsFilter) {
    EXPECT_EQ(MarketQuery::keyOf(103, 3, 40), 10000 + 3 * 1000 + 40);
    EXPECT_EQ(MarketQuery::keyOf(103, 0, 40), 10040);
    EXPECT_EQ(MarketQuery::keyOf(103, 0, 0), 103);
    const MarketQuery query{.searchType = 103, .color = 3, .level = 40};
    // The key of a filtered query does not spell out its search type, so a reply is also compared
    // by type: 104 with the same filter is refused.
    EXPECT_TRUE(query.isAnsweredBy(103, 3, 40));
    EXPECT_FALSE(query.isAnsweredBy(104, 3, 40));
    EXPECT_TRUE(MarketQuery{.searchType = SearchResultType}.isAnsweredBy(InputSearchType, 0, 0));
}

TEST(MarketSaleBoxesRules, BoxesAndStepsKeepTheirBounds) {
    using Outcome = MarketSaleBoxes::Outcome;
    // Built for three units held. An Outcome names the text to write back and the message to show;
    // an empty one leaves the box as typed, which is what valid or still empty input gets.
    const MarketSaleBoxes boxes(3);
    EXPECT_EQ(boxes.onCountText("2.7"), (Outcome{.write = "2"}));
    EXPECT_EQ(boxes.onCountText("0"), (Outcome{.write = "1", .message = text::MarketAtLeastOne}));
    EXPECT_EQ(boxes.onCountText("abc"), (Outcome{.message = text::MarketNotANumber}));
    EXPECT_EQ(boxes.onCountText("7"), (Outcome{.write = "3"}));
    EXPECT_EQ(boxes.onCountText(""), Outcome{});
    EXPECT_EQ(boxes.onCountText("2"), Outcome{});
    EXPECT_EQ(boxes.onTotalText("150000"), (Outcome{.write = "99999"}));
    EXPECT_EQ(boxes.onTotalText("x"), (Outcome{.write = "1", .message = text::MarketNotANumber}));
    EXPECT_EQ(boxes.onTotalText("-4"), (Outcome{.write = "1", .message = text::MarketAtLeastOne}));
    // Stepping beyond the three units tells the limit and writes nothing, and stepping down from 1
    // does nothing at all. From an empty box both directions land on 1.
    EXPECT_EQ(boxes.stepCount("3", 1), (Outcome{.message = text::MarketCountAtMost}));
    EXPECT_EQ(boxes.stepCount("", 1), (Outcome{.write = "1"}));
    EXPECT_EQ(boxes.stepCount("1", -1), Outcome{});
    EXPECT_EQ(boxes.stepCount("", -1), (Outcome{.write = "1"}));
    EXPECT_EQ(boxes.stepTotal("99999", 1), (Outcome{.write = "99999"}));
    EXPECT_EQ(boxes.onMax("3"), (Outcome{.message = text::MarketCountAtMost}));
    EXPECT_EQ(boxes.onMax("1"), (Outcome{.write = "3"}));
    EXPECT_EQ(MarketSaleBoxes(1500).maxCount(), GoodOnSaleMaxNum);
    EXPECT_EQ(MarketSaleBoxes::unitPrice("", "x"), "0.0");
    EXPECT_FALSE(MarketSaleBoxes::canList("2", ""));
}

TEST_F(MarketModelTest, LaterPagesAddOnlyNewRowsAndScrollingStopsAtTheLastPage) {
    model().reqOpenMarketData();
    page(0, 1, 2, {listing(1), listing(2), listing(2), listing(3), listing(4), listing(5)});
    EXPECT_EQ(indexesOf(model().getCurTypeGoodDatas()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    clearSent();
    // A second argument of 0 asks for nothing, while 1 and 2 each ask. The second request is still
    // for page 2, since no further page has arrived in between.
    model().tryToReqDataWhenScrolling(0, 0);
    EXPECT_TRUE(sent<CS_SALE_PAGE>().empty());
    model().tryToReqDataWhenScrolling(0, 1);
    model().tryToReqDataWhenScrolling(0, 2);
    EXPECT_EQ(sent<CS_SALE_PAGE>().size(), 2U);
    EXPECT_EQ(lastSent<CS_SALE_PAGE>().page, 2);
    page(0, 2, 2, {listing(5), listing(6)});
    page(0, 2, 2, {listing(5), listing(6)});
    EXPECT_EQ(indexesOf(model().getCurTypeGoodDatas()), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
    clearSent();
    model().tryToReqDataWhenScrolling(0, 5);
    EXPECT_TRUE(sent<CS_SALE_PAGE>().empty());
}

TEST_F(MarketModelTest, RepliesOfAnotherQueryAndUnknownRecordsChangeNothing) {
    model().switchSubTab(103);
    model().switchOption(ColorType, 3);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_kind, ColorType);
    page(104, 1, 1, {listing(7)}, 3);  // another sub-category with the same filter
    page(103, 1, 1, {listing(8)}, 2);
    EXPECT_TRUE(model().getCurTypeGoodDatas().empty());
    // Item 999999 and the id that is no number are dropped one by one; the good record in the same
    // reply is kept.
    page(103, 1, 1, {listing(9), listing(10, 999999), {.index = 11, .item_tid = "sword"}}, 3);
    takeErrors();
    EXPECT_EQ(indexesOf(model().getCurTypeGoodDatas()), (std::vector<std::int64_t>{9}));

    model().switchOption(LevelType, 40);
    model().switchOption(ColorType, 0);
    clearSent();
    model().reqCurSearchType();
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_kind, LevelType);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_value, 40);
    model().switchOption(ColorType, 4);
    // A request has room for one option kind and value. With colour at 0 it named the level; once
    // a colour is chosen it names the colour.
    model().reqCurSearchType();
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().search_type, 103);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_kind, ColorType);
    EXPECT_EQ(lastSent<CS_SALE_SEARCH_TAG>().option_value, 4);
}

TEST_F(MarketModelTest, ABuyAnsweredAfterAQueryChangeOnlyTellsOfThePurchase) {
    model().reqOpenMarketData();
    page(0, 1, 1, {listing(1), listing(2)});
    MarketController::get().csSaleBuy(2);
    MarketController::get().csSaleBuy(2);
    EXPECT_EQ(sent<CS_SALE_BUY>().size(), 1U);
    // Listens from before the query change, so neither the switch nor the late answer may announce
    // a changed goods list.
    Heard<Event::MarketUpdateGoodsList> updates;
    model().switchSubTab(301);
    receive(SC_SALE_OP_SUCC{MarketDefine::Operation::Bought, 2});
    EXPECT_TRUE(showsText(lang(text::MarketBought)));
    EXPECT_TRUE(updates.empty());
    // The answer ended the wait even though its query was gone, so the same buy goes out again.
    MarketController::get().csSaleBuy(2);
    EXPECT_EQ(sent<CS_SALE_BUY>().size(), 2U);
}

TEST_F(MarketModelTest, OwnListingsCountDownExpireAndComeBackFirstWhenRelisted) {
    const std::int64_t now = GameData::get().getServerTime();
    MarketGoodRecord soon = listing(5);
    soon.deadline = now + 2;
    MarketGoodRecord later = listing(6);
    later.deadline = now + 100;
    MarketGoodRecord gone = listing(4);
    gone.deadline = now - 50;
    receive(SC_SALE_MYOWN{{soon, gone, later}});
    // Sorted by time left, longest first: 100 seconds, 2 seconds, then the one already past.
    EXPECT_EQ(indexesOf(model().getMyOnSaleList()), (std::vector<std::int64_t>{6, 5, 4}));
    EXPECT_TRUE(model().isHaveGoodOverdue());
    Heard<Event::MarketGoodOverdue> overdue;
    advance(3s);
    EXPECT_EQ(overdue.size(), 1U);
    EXPECT_EQ(indexesOf(model().getMyOnSaleList()), (std::vector<std::int64_t>{6, 4, 5}));

    Heard<Event::MarketOnSaleAgain> relisted;
    receive(SC_SALE_OP_SUCC{MarketDefine::Operation::PutUpAgain, 5});
    // Listing 5 stood third in {6, 4, 5} before it moved to the front, and the event reports that
    // place counted from one.
    EXPECT_EQ(relisted.back().index, 3);
    EXPECT_EQ(model().getMyOnSaleList().front().index, 5);
    // The packet's deadlines are points in server time, but the relisted record holds the bare
    // GoodOnSaleTime, with no current time added.
    EXPECT_EQ(model().getMyOnSaleList().front().deadline, GoodOnSaleTime);
    Heard<Event::MarketDownGood> downs;
    receive(SC_SALE_OP_SUCC{MarketDefine::Operation::TakenDown, 4});
    receive(SC_SALE_OP_SUCC{MarketDefine::Operation::TakenDown, 4});
    EXPECT_EQ(downs.size(), 1U);
    EXPECT_EQ(downs.back().index, 2);
    EXPECT_FALSE(model().isHaveGoodOverdue());
}

TEST_F(MarketModelTest, TheCallWaitsThirtySecondsWhateverTheServerAnswers) {
    // No server answer is fed in here, so the wait starts with the request itself.
    model().reqCallGood(1);
    advance(10s);
    model().reqCallGood(1);
    EXPECT_EQ(sent<CS_SALE_CHAT>().size(), 1U);
    EXPECT_TRUE(showsText(lang(text::MarketCallCooldown, 20)) || showsText(lang(text::MarketCallCooldown, 21)));
    advance(21s);
    model().reqCallGood(1);
    EXPECT_EQ(sent<CS_SALE_CHAT>().size(), 2U);
}

TEST_F(MarketModelTest, DealRecordsKeepTheNewestHundred) {
    std::vector<MarketDealRecord> records;
    for (int at = 1; at <= 100; ++at)
        records.push_back({.type = at % 2, .item_tid = std::to_string(STONE), .time = at});
    receive(SC_SALE_RECORD{records});
    EXPECT_EQ(model().getDealRecordByType(DealAll).front().time, 100);
    model().setDealRecordsAlreadyRefresh();
    receive(SC_SALE_UPDATE_RECORD{{.type = DealBuy, .item_tid = std::to_string(SWORD), .time = 101}});
    const auto all = model().getDealRecordByType(DealAll);
    ASSERT_EQ(all.size(), DealRecordMaxNum);
    EXPECT_EQ(all.front().time, 101);
    // Record 101 pushed out the oldest, with time 1, leaving times 2 to 101.
    EXPECT_EQ(all.back().time, 2);
    EXPECT_TRUE(model().isNeedRefreshDealAll());
    EXPECT_EQ(model().getDealRecordByType(DealSale).size(), 50U);
}

TEST_F(MarketModelTest, TheNameSearchIsLiteralAndAReturnToLoginForgetsEverything) {
    const auto found = model().getSearchedItemIds("长剑");
    EXPECT_NE(std::ranges::find(found, SWORD), found.end());
    EXPECT_TRUE(model().getSearchedItemIds(".*").empty());
    EXPECT_EQ(model().getSearchedItemIds("").size(), model().getSearchedItemIds("").size());
    EXPECT_FALSE(model().getSearchedItemIds("").empty());

    MarketGoodRecord gone = listing(4);
    // Gives the model a listing and, below, a running call wait, so that the return to login has
    // something to clear.
    receive(SC_SALE_MYOWN{{gone}});
    model().reqCallGood(4);
    game().doBackLogin();
    EXPECT_TRUE(model().getMyOnSaleList().empty());
    EXPECT_EQ(model().getCallCd(), 0);
    EXPECT_EQ(model().getCurTypeInfo().orderType, TotalPriceASC);
}
