// What no festival page sends, from a second player who speaks the wire by hand while the client plays beside him: a
// card off the board or turned already, a claim twice or before it is reached, a purchase beyond its limit or
// without its price, a row, good or award that does not exist, a count or roll of the client's own, and every request
// once the festival has ended. Each is refused and leaves the money and the bag as they were.
#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"

namespace {

/// Rows of the development server's festival file.
constexpr int SCROLL = 1140001;
constexpr int KIT_FREE = 32330002;
constexpr int LIMITED_GOOD = 1;  // five units at most, 80 gold each
constexpr int GOOD_OF_ONE = 5;   // one unit at most
constexpr int MONSTER_ROW = 2;   // day 1: 30 monsters killed
constexpr int SECOND_DAY_ROW = 4;
constexpr int THIRD_DAY_ROW = 7;  // no target
// First argument of the revelry command: the kind of progress, not how many. The number after it
// is the amount, which adds up from call to call, so "revelry 20 29" and then "revelry 20 1" make
// 30.
constexpr int MONSTERS = 20;
constexpr int FIRST_BAR_AWARD = 1;  // a revelry value of 30
constexpr int LIMITED_ROW = 1;      // two bound kits, five times at most
constexpr int TWENTY_KITS_ROW = 3;  // twenty free kits, once
constexpr int MALL_GOLD_GOOD = 6;   // a firework for 80 gold, twice at most
constexpr std::int64_t MALL_GOLD_PRICE = 80;
constexpr int MALL_GOLD_LIMIT = 2;
constexpr int MALL_POINTS_GOOD = 5;  // five fireworks for 50 festival points

// Fixture for a raider who sends raw requests. The tests share one shape: give the raider what he
// needs, take a snapshot, send, advance so that the server can answer, then compare money, bag,
// server counters and replies.
class FestivalRefusals : public AgainstServer {
protected:
    FestivalRefusals() : AgainstServer(Link::Sockets) {}

    // The base set-up comes first, since the festival is started on the server it prepares. The
    // second that follows lets the festival begin before a test sends anything.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("festival 1 0");
        advance(1s);
    }

    /// The raider's money and bag, to be compared whole.
    struct Holdings {
        std::int64_t gold = 0;
        std::int64_t bindGold = 0;
        std::vector<ItemRecord> items;
        // Members are compared in turn and the items in their order, so a changed stack shows up
        // even when the totals are equal.
        bool operator==(const Holdings&) const = default;
    };
    // The items are copied into the result, so a snapshot keeps its old contents while the bag
    // goes on changing.
    static Holdings holdingsOf(RawPlayer& player) {
        const PlayerBaseData& base = dev::baseData(player.character());
        return {.gold = base.gold, .bindGold = base.bind_gold, .items = dev::Bag::items(player.character())};
    }
    // A reference to the bag itself, not a copy. To compare across an advance, keep a number from
    // held() or a snapshot from holdingsOf().
    static const std::vector<ItemRecord>& bagOf(RawPlayer& player) { return dev::Bag::items(player.character()); }
    // Sums over records, as one template may lie in several stacks. With isUnexpiredOnly, a record
    // counts only when its expired_time is 0, so an item that carries any time is left out,
    // whether or not it has run out.
    static std::int64_t held(const std::vector<ItemRecord>& items, int tid, bool isUnexpiredOnly = false) {
        std::int64_t count = 0;
        for (const ItemRecord& item : items) {
            if (item.tid == tid && !(isUnexpiredOnly && item.expired_time != 0)) count += item.count;
        }
        return count;
    }
    // Gathers the results in the order the replies came, 1 for granted and 0 for refused, then
    // makes the player forget what he received. Check whatever else is wanted from the same batch
    // before calling this; a second call sees only newer replies.
    template <class Reply>
    static std::vector<int> results(RawPlayer& player) {
        std::vector<int> found;
        for (const Reply& reply : player.received<Reply>()) found.push_back(reply.result);
        player.forget();
        return found;
    }
};

TEST_F(FestivalRefusals, ACardIsTurnedOnceAndADrawAwardClaimedOnceOnlyWhenReached) {
    RawPlayer raider(server, "raider");
    raider.gm("festivaldraws 3");
    advance(0.5s);
    dev::Character& character = raider.character();
    for (const int position : {0, 10, -1}) raider.send(CS_FESTIVAL_DRAW{.pos = position});
    // This award exists, but no card is turned yet. Were it granted here, the claim further down
    // would find it already taken and the scrolls would not rise by 3.
    raider.send(CS_FESTIVAL_DRAW_AWARD{.need_times = 3});
    advance(0.5s);
    EXPECT_EQ(character.number("festival/drawn"), 0) << "no card off the board";
    EXPECT_EQ(character.number("festival/draws"), 3);

    for (const int position : {1, 1, 2, 3}) raider.send(CS_FESTIVAL_DRAW{.pos = position});
    advance(0.5s);
    EXPECT_EQ(character.number("festival/drawn"), 3) << "the second draw of card 1 was refused";
    EXPECT_EQ(raider.received<SC_FESTIVAL_DRAW>().size(), 3U);
    // Card 4 has not been turned, so what stops it is that the three chances are spent.
    raider.send(CS_FESTIVAL_DRAW{.pos = 4});
    advance(0.5s);
    EXPECT_EQ(character.number("festival/drawn"), 3) << "no chance left";

    // Taken after the draws, because the cards themselves put prizes in the bag and these must not
    // count as part of the award.
    const auto before = holdingsOf(raider);
    raider.send(CS_FESTIVAL_DRAW_AWARD{.need_times = 4});
    // Sent after the claim for 4, so that the last refusal read below belongs to this one: three
    // cards turned, six needed.
    raider.send(CS_FESTIVAL_DRAW_AWARD{.need_times = 6});
    advance(0.5s);
    EXPECT_EQ(holdingsOf(raider), before) << "an award that does not exist, and one not reached";
    EXPECT_EQ(raider.lastRefusal(), 7151) << "not reached yet";
    raider.forget();
    raider.send(CS_FESTIVAL_DRAW_AWARD{.need_times = 3});
    raider.send(CS_FESTIVAL_DRAW_AWARD{.need_times = 3});
    advance(0.5s);
    // One award is three scrolls; a second payment would make the difference 6.
    EXPECT_EQ(held(bagOf(raider), SCROLL) - held(before.items, SCROLL), 3) << "the award of three draws, once";
    EXPECT_EQ(raider.received<SC_FESTIVAL_DRAW_AWARD>().size(), 1U);
    EXPECT_EQ(raider.lastRefusal(), 1352) << "the second claim is told it was claimed, not that the draw is shut";
}

TEST_F(FestivalRefusals, RevelryRowsAndBarAwardsAreClaimedOnceFromTheirDayOnAndWhenReached) {
    RawPlayer raider(server, "raider");
    raider.gm(fmt::format("revelry {} 29", MONSTERS));
    advance(1.5s);
    const auto before = holdingsOf(raider);
    raider.forget();
    for (const int index : {MONSTER_ROW, SECOND_DAY_ROW, THIRD_DAY_ROW})
        raider.send(CS_AA_REVELRY_ACHIEVE_AWARD{.index = index});
    raider.send(CS_AA_REVELRY_ACHIEVE_AWARD{.index = 99});
    raider.send(CS_AA_REVELRY_TARGET_AWARD{.index = FIRST_BAR_AWARD});
    raider.send(CS_AA_REVELRY_TARGET_AWARD{.index = 99});
    advance(0.5s);
    // Four rows were claimed but three replies come: row 99 is turned away without one. This count
    // has to precede results(), which forgets the replies.
    EXPECT_EQ(raider.received<SC_AA_REVELRY_ACHIEVE_AWARD>().size(), 3U);
    EXPECT_EQ(results<SC_AA_REVELRY_ACHIEVE_AWARD>(raider), (std::vector{0, 0, 0}))
        << "29 of 30 monsters, a row of the second day, and one of the third that needs nothing";
    EXPECT_EQ(holdingsOf(raider), before);
    EXPECT_EQ(raider.character().number("festival/revelry/value"), 0);

    // One more monster on top of the 29 reaches the target of 30.
    raider.gm(fmt::format("revelry {} 1", MONSTERS));
    advance(1.5s);
    raider.forget();
    raider.send(CS_AA_REVELRY_ACHIEVE_AWARD{.index = MONSTER_ROW});
    raider.send(CS_AA_REVELRY_ACHIEVE_AWARD{.index = MONSTER_ROW});
    advance(0.5s);
    EXPECT_EQ(results<SC_AA_REVELRY_ACHIEVE_AWARD>(raider), (std::vector{1, 0}));
    EXPECT_EQ(raider.character().number("festival/revelry/value"), 20) << "its value counted once";
    // The row is worth 20. Had the repeated claim counted too, the value would be 40, past the bar
    // of 30, and this award would be paid.
    raider.send(CS_AA_REVELRY_TARGET_AWARD{.index = FIRST_BAR_AWARD});
    advance(0.5s);
    EXPECT_EQ(results<SC_AA_REVELRY_TARGET_AWARD>(raider), (std::vector{0})) << "20 of 30";
}

// A count typed by hand, so large that adding what was bought before would wrap round, is no way past the limit.
TEST_F(FestivalRefusals, TheDiscountCartBuysNothingBeyondAGoodsLimitWhateverCountTheClientNames) {
    RawPlayer raider(server, "raider");
    raider.gm("gold 10000");
    advance(0.5s);
    const std::int64_t scrolls = held(bagOf(raider), SCROLL);
    raider.send(CS_DISCOUNT_SHOP_CHOOSE{.index = 99, .num = 3});
    // The purchase names no good and no count: it settles whatever the cart holds from the choices
    // sent before it, so each choice must precede its purchase.
    raider.send(CS_DISCOUNT_SHOP_BUY{});
    raider.send(CS_DISCOUNT_SHOP_CHOOSE{.index = GOOD_OF_ONE, .num = 2});
    raider.send(CS_DISCOUNT_SHOP_BUY{});
    // A count of 0 takes the good of one out again, so that the next purchase is for the limited
    // good alone.
    raider.send(CS_DISCOUNT_SHOP_CHOOSE{.index = GOOD_OF_ONE, .num = 0});
    raider.send(CS_DISCOUNT_SHOP_CHOOSE{.index = LIMITED_GOOD, .num = 1});
    raider.send(CS_DISCOUNT_SHOP_BUY{});
    advance(0.5s);
    EXPECT_EQ(results<SC_DISCOUNT_SHOP_BUY>(raider), (std::vector{0, 0, 1}))
        << "a good that does not exist, two of a good of one, then one within the limit";
    // Five scrolls are what a single unit holds, not the limit of five units.
    EXPECT_EQ(held(bagOf(raider), SCROLL) - scrolls, 5);

    // Enough to pay for the largest count: 2147483647 units at 80 gold come to 171,798,691,760.
    // Money therefore cannot be the reason for the refusal, only the limit. One unit is already
    // bought, and 1 + 2147483647 in 32 bits would come out negative, below the limit of five.
    dev::baseData(raider.character()).gold = 500'000'000'000;
    const auto before = holdingsOf(raider);
    raider.send(CS_DISCOUNT_SHOP_CHOOSE{.index = LIMITED_GOOD, .num = std::numeric_limits<int>::max()});
    raider.send(CS_DISCOUNT_SHOP_BUY{});
    advance(0.5s);
    EXPECT_EQ(results<SC_DISCOUNT_SHOP_BUY>(raider), (std::vector{0}));
    EXPECT_EQ(holdingsOf(raider), before);
    EXPECT_EQ(raider.character().number("festival/discount/1"), 1);
}

TEST_F(FestivalRefusals, TheMallSellsAGoodForItsPriceOnlyUpToItsLimit) {
    RawPlayer raider(server, "raider");
    advance(0.5s);
    dev::Character& character = raider.character();
    // 79 gold, one less than the price.
    dev::baseData(character).gold = MALL_GOLD_PRICE - 1;
    const auto before = holdingsOf(raider);
    raider.send(CS_FESIVAL_SHOP_BUY{.index = MALL_GOLD_GOOD});
    raider.send(CS_FESIVAL_SHOP_BUY{.index = MALL_POINTS_GOOD});
    raider.send(CS_FESIVAL_SHOP_BUY{.index = 99});
    advance(0.5s);
    EXPECT_EQ(holdingsOf(raider), before) << "a gold short of the price, no points, and a good that does not exist";
    EXPECT_TRUE(raider.received<SC_UPDATE_SHOP_INFO>().empty());

    // 800 gold would pay for ten, so the third request can fail only on the limit. The loop runs
    // once more than the limit allows: two are paid and 640 gold is left.
    dev::baseData(character).gold = 10 * MALL_GOLD_PRICE;
    for (int each = 0; each <= MALL_GOLD_LIMIT; ++each) raider.send(CS_FESIVAL_SHOP_BUY{.index = MALL_GOLD_GOOD});
    advance(0.5s);
    EXPECT_EQ(raider.received<SC_UPDATE_SHOP_INFO>().size(), std::size_t{MALL_GOLD_LIMIT});
    EXPECT_EQ(dev::baseData(character).gold, (10 - MALL_GOLD_LIMIT) * MALL_GOLD_PRICE) << "the last was not paid";
    EXPECT_EQ(raider.lastRefusal(), 32150) << "bought out";
}

TEST_F(FestivalRefusals, AnExchangeTakesNoExpiredItemsAndStopsAtItsLimit) {
    RawPlayer raider(server, "raider");
    raider.gm(fmt::format("timeditem {} 1", KIT_FREE));
    // Long enough for the timed kit to expire before the twenty fresh ones are added.
    advance(2s);
    raider.gm("festivalkit 20");
    advance(0.5s);
    raider.forget();
    for (const int times : {0, -3, 11}) raider.send(CS_AA_EXCHANGE{.index = LIMITED_ROW, .times = times});
    raider.send(CS_AA_EXCHANGE{.index = 99, .times = 1});
    // Six times need 12 bound kits, which the raider has, so the limit alone refuses this. The 11
    // times above would need 22, more than his twenty.
    raider.send(CS_AA_EXCHANGE{.index = LIMITED_ROW, .times = 6});
    advance(0.5s);
    EXPECT_TRUE(raider.received<SC_AA_EXCHANGE>().empty()) << "no count, a count beyond the limit and the kits, no row";
    raider.send(CS_AA_EXCHANGE{.index = LIMITED_ROW, .times = 5});
    raider.send(CS_AA_EXCHANGE{.index = LIMITED_ROW, .times = 1});
    advance(0.5s);
    EXPECT_EQ(raider.received<SC_AA_EXCHANGE>().size(), 1U);
    EXPECT_EQ(raider.character().number("festival/exchange/1"), 5);

    // Twenty free kits and the expired one: the exchange spends the twenty.
    raider.send(CS_AA_EXCHANGE{.index = TWENTY_KITS_ROW, .times = 1});
    advance(0.5s);
    // Nothing was forgotten since the first exchange, so the count includes it: one before, one
    // now.
    EXPECT_EQ(raider.received<SC_AA_EXCHANGE>().size(), 2U);
    EXPECT_EQ(held(bagOf(raider), KIT_FREE, true), 0) << "every unexpired kit was spent";
    EXPECT_EQ(held(bagOf(raider), KIT_FREE), 1) << "the expired one paid for nothing";
}

TEST_F(FestivalRefusals, TheWheelRollsOnlyOneOrTenAndPaysAnAwardForRollsOnceWhenReached) {
    RawPlayer raider(server, "raider");
    advance(0.5s);
    const auto before = holdingsOf(raider);
    // These counts bring no reply at all, whereas a refused award claim below is answered with a
    // result of 0.
    for (const int count : {0, 5, -10, 100}) raider.send(CS_HAPPY_ROLL{.count = count});
    raider.send(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 1});
    raider.send(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 3});
    advance(0.5s);
    EXPECT_TRUE(raider.received<SC_HAPPY_ROLL>().empty());
    EXPECT_EQ(results<SC_HAPPY_ROLL_ACTIVE_AWARD>(raider), (std::vector{0, 0})) << "no roll yet, and no such award";
    EXPECT_EQ(holdingsOf(raider), before);

    raider.send(CS_HAPPY_ROLL{.count = 1});  // the day's free roll
    advance(0.5s);
    // The claims below rest on this roll, so the test stops here if it was not served.
    ASSERT_EQ(raider.received<SC_HAPPY_ROLL>().size(), 1U);
    raider.forget();
    raider.send(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 1});
    raider.send(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 1});
    raider.send(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 5});
    advance(0.5s);
    EXPECT_EQ(results<SC_HAPPY_ROLL_ACTIVE_AWARD>(raider), (std::vector{1, 0, 0}));
    // Only the gold is compared, as the roll and its award may add to the bag.
    EXPECT_EQ(dev::baseData(raider.character()).gold, before.gold) << "the free roll cost nothing";
}

TEST_F(FestivalRefusals, NothingIsGrantedOnceTheFestivalHasEnded) {
    RawPlayer raider(server, "raider");
    raider.gm("festivaldraws 3");
    raider.gm("festivalkit 20");
    raider.gm("gold 10000");
    raider.gm(fmt::format("revelry {} 30", MONSTERS));
    raider.send(CS_FESTIVAL_DRAW{.pos = 1});
    // Fills the cart while the festival still runs. With chances, kits, gold, a finished row and
    // the free roll also at hand, the requests sent later do not fail for want of these.
    raider.send(CS_DISCOUNT_SHOP_CHOOSE{.index = LIMITED_GOOD, .num = 1});
    advance(1.5s);
    gm("festival -1 0");
    advance(1s);
    const auto before = holdingsOf(raider);
    // Drops the reply to the card turned before the end, which would otherwise be found by the
    // check that no draw was answered.
    raider.forget();
    raider.send(CS_FESTIVAL_DRAW{.pos = 2});
    raider.send(CS_FESTIVAL_DRAW_AWARD{.need_times = 3});
    raider.send(CS_DISCOUNT_SHOP_BUY{});
    raider.send(CS_FESIVAL_SHOP_BUY{.index = MALL_GOLD_GOOD});
    raider.send(CS_AA_EXCHANGE{.index = LIMITED_ROW, .times = 1});
    raider.send(CS_AA_REVELRY_ACHIEVE_AWARD{.index = MONSTER_ROW});
    raider.send(CS_HAPPY_ROLL{.count = 1});
    raider.send(CS_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 1});
    advance(1s);
    EXPECT_EQ(holdingsOf(raider), before);
    EXPECT_TRUE(raider.received<SC_FESTIVAL_DRAW>().empty());
    EXPECT_TRUE(raider.received<SC_UPDATE_SHOP_INFO>().empty());
    EXPECT_TRUE(raider.received<SC_AA_EXCHANGE>().empty());
    EXPECT_TRUE(raider.received<SC_HAPPY_ROLL>().empty());
    // These three requests may be answered even when refused, so the replies are searched for a 1
    // instead of being expected empty. results() would not do here, since it forgets after the
    // first type.
    const auto granted = [&raider] {
        std::vector<int> all;
        for (const auto& reply : raider.received<SC_DISCOUNT_SHOP_BUY>()) all.push_back(reply.result);
        for (const auto& reply : raider.received<SC_AA_REVELRY_ACHIEVE_AWARD>()) all.push_back(reply.result);
        for (const auto& reply : raider.received<SC_HAPPY_ROLL_ACTIVE_AWARD>()) all.push_back(reply.result);
        return std::ranges::count(all, 1);
    };
    EXPECT_EQ(granted(), 0);
    // Still the one card turned before the end.
    EXPECT_EQ(raider.character().number("festival/drawn"), 1);
}

}  // namespace
