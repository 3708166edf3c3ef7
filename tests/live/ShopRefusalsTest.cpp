// Shop purchases that no window sends, over the wire: each is refused, and neither the purse nor the bag changes.
#include <map>
#include <string>
#include <vector>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"

using namespace std::chrono_literals;

namespace {

class ShopRefusals : public AgainstServer {
protected:
    ShopRefusals() : AgainstServer(Link::Sockets) {}

    static constexpr int POTION = 5050001;
    static constexpr int POTION_GOODS = 1001;
    static constexpr int STONE = 2030001;
    static constexpr int STONE_OF_THE_DAY = 1003;
    static constexpr int FAME_BOOK = 2060001;
    static constexpr int FAME_BOOK_GOODS = 3001;
    static constexpr int RANK_PILL = 1040003;
    static constexpr int RANK_PILL_GOODS = 4001;
    static constexpr std::int64_t RANK_PILL_PRICE = 88;
    static constexpr int HALF_PRICE_BOOK = 2050001;
    static constexpr int HALF_PRICE_GOODS = 1009;
    static constexpr std::int64_t FULL_PRICE = 60;
    static constexpr std::int64_t DISCOUNT_PRICE = 30;
    static constexpr int TIMED_PILL = 1040003;
    static constexpr int TIMED_GOODS = 1008;
    static constexpr std::int64_t TIMED_SECONDS = 86400;

    /// What a refused purchase must leave as it was: every balance and every item.
    struct Standing {
        std::map<int, std::int64_t> balances;
        std::vector<std::pair<int, std::int64_t>> items;
        bool operator==(const Standing&) const = default;
    };
    Standing standingOf(RawPlayer& player) {
        using namespace AttributeConsts;
        Standing standing;
        for (const int attribute : {UPDATE_GOLD, UPDATE_BIND_GOLD, UPDATE_FAME, UPDATE_HONOR, UPDATE_GUILD_DONATE})
            standing.balances[attribute] = server.topic<dev::Players>().get(player.character(), attribute);
        for (const ItemRecord& item : dev::Bag::items(player.character()))
            standing.items.emplace_back(item.tid, item.count);
        return standing;
    }
    /// The result of the server's latest answer, -1 for none.
    template <class Request>
    static int answerTo(RawPlayer& player, const Request& request) {
        player.forget();
        player.send(request);
        const auto answers = player.received<SC_SHOP_BUY>();
        return answers.empty() ? -1 : answers.back().result;
    }
};

TEST_F(ShopRefusals, PurchasesOfWhatTheShopDoesNotOfferOrThePlayerCannotPayChangeNothing) {
    RawPlayer buyer(server, "buyer");
    // Enough for a thousand potions, so that only the count refuses them.
    buyer.gm("gold 20000");
    buyer.gm("bindgold 20000");
    // Two of the day's three stones are bought, so that a count past what the day leaves is one too many.
    ASSERT_EQ(answerTo(buyer, CS_SHOP_BUY{.goods_id = STONE_OF_THE_DAY, .item_id = STONE, .count = 2}), 1);
    const struct Case {
        const char* what;
        CS_SHOP_BUY request;
    } cases[] = {
        {"a goods that the shop does not hold", {.goods_id = 99999, .item_id = POTION, .count = 1}},
        {"a goods that is not for sale", {.goods_id = 1012, .item_id = 2400001, .count = 1}},
        {"a count of none", {.goods_id = POTION_GOODS, .item_id = POTION, .count = 0}},
        {"a count below none", {.goods_id = POTION_GOODS, .item_id = POTION, .count = -5}},
        {"more than a window buys at once", {.goods_id = POTION_GOODS, .item_id = POTION, .count = 1000}},
        {"another item than the goods sells", {.goods_id = POTION_GOODS, .item_id = STONE, .count = 1}},
        {"more than the day's limit leaves", {.goods_id = STONE_OF_THE_DAY, .item_id = STONE, .count = 2}},
        {"a rank goods while the rank shop is shut", {.goods_id = RANK_PILL_GOODS, .item_id = RANK_PILL, .count = 1}},
        {"fame that the player lacks", {.goods_id = FAME_BOOK_GOODS, .item_id = FAME_BOOK, .count = 1}},
    };
    for (const Case& refused : cases) {
        const Standing before = standingOf(buyer);
        EXPECT_EQ(answerTo(buyer, refused.request), 0) << refused.what;
        EXPECT_EQ(standingOf(buyer), before) << refused.what;
    }

    const CS_QUICK_SHOP_BUY quickCases[] = {
        {.item_id = FAME_BOOK, .count = 1},  // sold for fame only, which a quick buy never pays
        {.item_id = POTION, .count = 0},
        {.item_id = POTION, .count = 1000},
        {.item_id = 2400001, .count = 1},  // not for sale
    };
    for (const CS_QUICK_SHOP_BUY& request : quickCases) {
        const Standing before = standingOf(buyer);
        EXPECT_EQ(answerTo(buyer, request), 0) << request.item_id << " x " << request.count;
        EXPECT_EQ(standingOf(buyer), before) << request.item_id << " x " << request.count;
    }
}

// The rank shop's goods sell only while it is open, and a discount's price only inside its window: the price is the
// server's, whatever the client last heard.
TEST_F(ShopRefusals, ARankGoodsAndADiscountSellOnlyWhileTheyRun) {
    RawPlayer buyer(server, "buyer");
    buyer.gm("gold 1000");
    const CS_SHOP_BUY rankPill{.goods_id = RANK_PILL_GOODS, .item_id = RANK_PILL, .count = 1};
    buyer.gm("shoprank");
    std::int64_t gold = buyer.gold();
    EXPECT_EQ(answerTo(buyer, rankPill), 1);
    EXPECT_EQ(buyer.gold(), gold - RANK_PILL_PRICE);
    buyer.gm("shoprank");
    const Standing closed = standingOf(buyer);
    EXPECT_EQ(answerTo(buyer, rankPill), 0) << "the rank shop has closed";
    EXPECT_EQ(standingOf(buyer), closed);

    const CS_SHOP_BUY halfPriceBook{.goods_id = HALF_PRICE_GOODS, .item_id = HALF_PRICE_BOOK, .count = 1};
    buyer.gm("shopdiscount");
    gold = buyer.gold();
    EXPECT_EQ(answerTo(buyer, halfPriceBook), 1);
    EXPECT_EQ(buyer.gold(), gold - DISCOUNT_PRICE);
    buyer.gm("clock 61");
    advance(1s);
    gold = buyer.gold();
    EXPECT_EQ(answerTo(buyer, halfPriceBook), 1);
    EXPECT_EQ(buyer.gold(), gold - FULL_PRICE) << "the discount's window has ended";
}

// A timed sale runs its length from the server's opening: the list tells what is left of it, and once it is over the
// goods is neither listed nor sold.
TEST_F(ShopRefusals, ATimedSaleIsNeitherListedNorSoldOnceItIsOver) {
    RawPlayer buyer(server, "buyer");
    buyer.gm("gold 1000");
    const auto saleLeft = [&]() -> std::int64_t {
        const auto lists = buyer.received<SC_SHOP_DATA>();
        if (lists.empty()) return -1;
        const auto& goods = lists.back().goods;
        const auto found = std::ranges::find(goods, TIMED_GOODS, &ShopGoodsRecord::id);
        return found == goods.end() ? 0 : found->limit_time;
    };
    const std::int64_t left = saleLeft();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, TIMED_SECONDS);
    const CS_SHOP_BUY pill{.goods_id = TIMED_GOODS, .item_id = TIMED_PILL, .count = 1};
    EXPECT_EQ(answerTo(buyer, pill), 1);

    buyer.gm("openday 3");  // its sale ended yesterday
    advance(1s);
    EXPECT_EQ(saleLeft(), 0) << "the list came again without it";
    EXPECT_FALSE(ShopController::getModel().getGoodsByGoodsId(TIMED_GOODS)) << "nor does the client list it";
    const Standing over = standingOf(buyer);
    EXPECT_EQ(answerTo(buyer, pill), 0);
    EXPECT_EQ(standingOf(buyer), over);
}

}  // namespace
