/*
 * Pins down the manual's pure calculations without a window: paging, the award countdown, the gold
 * exchange, and the ways to get a pet. The cases lean on the edges, such as empty lists, missing
 * entries and the last page.
 */
#include <gtest/gtest.h>

#include "schema/pet_tables.h"
#include "zelgame/pet/model/manual/ManualRules.h"

namespace {

// Each inner list is the exchange count, the price and the yield, in that order; {0} in the text
// takes the price and {1} the yield.
PicGiftRow exchange(std::vector<IntList> prices) {
    return {
        .id = 6104, .level = 1, .des = "用{0}元宝兑换{1}绑元", .effect_type = 27, .effect_value = std::move(prices)};
}

TEST(ManualRules, CardsFillWholePagesAndAKindIsFoundOnItsPage) {
    EXPECT_EQ(ManualRules::cardCount(0), 0);
    EXPECT_EQ(ManualRules::cardCount(7), 9);
    EXPECT_EQ(ManualRules::cardCount(3), 3);
    // Positions count from one and pages from zero, three cards to a page: position 10 gives (10 -
    // 1) / 3 = 3, while 9 is the last card of page 2.
    EXPECT_EQ(ManualRules::pageOfPosition(10), 3);
    EXPECT_EQ(ManualRules::pageOfPosition(9), 2);
    EXPECT_EQ(ManualRules::pageOfPosition(std::nullopt), 0);
    // One page: neither arrow; a tab of nothing has no page at all.
    EXPECT_FALSE(ManualRules::canPageLeft(0) || ManualRules::canPageRight(0, 3));
    EXPECT_FALSE(ManualRules::canPageRight(0, 0));
    EXPECT_TRUE(ManualRules::canPageRight(0, 6));
    EXPECT_TRUE(ManualRules::canPageLeft(3) && !ManualRules::canPageRight(3, 12));
}

TEST(ManualRules, TheAwardWaitDropsWholeDays) {
    // 26 hours and 61 seconds are 93661 seconds. Taking off a day of 86400 leaves 7261, which is 2
    // hours, 1 minute and 1 second.
    const auto wait = ManualRules::awardWait(1000 + 26 * 3600 + 61, 1000);
    EXPECT_FALSE(wait.isDue);
    EXPECT_EQ(wait.hours, 2);
    EXPECT_EQ(wait.minutes, 1);
    EXPECT_EQ(wait.seconds, 1);
    EXPECT_EQ(wait.barValue, 2 * 3600 + 61);
    EXPECT_TRUE(ManualRules::awardWait(1000, 1000).isDue);
}

TEST(ManualRules, TheGoldExchangeReadsItsListByCountAndFillsOnlyWhatItHolds) {
    const PicGiftRow prices = exchange({{{1, 10, 20}}, {{2, 20, 30}}, {{3, 40}}});
    EXPECT_EQ(ManualRules::giftText(prices, 2), "用20元宝兑换30绑元");
    // Past the list's end the last entry is described, and a missing yield stays a placeholder.
    EXPECT_EQ(ManualRules::giftText(prices, 9), "用40元宝兑换{1}绑元");
    EXPECT_EQ(ManualRules::giftText(exchange({}), 1), "用{0}元宝兑换{1}绑元");

    EXPECT_EQ(ManualRules::exchangeOffer(prices, 1), ManualRules::ExchangeOffer::First);
    EXPECT_EQ(ManualRules::exchangeOffer(prices, 3), ManualRules::ExchangeOffer::Next);
    EXPECT_EQ(ManualRules::exchangeOffer(prices, 4), ManualRules::ExchangeOffer::NoneLeft);
    EXPECT_EQ(ManualRules::exchangePrice(prices, 1), 10);
    // Past the end the price is 0, although the text above still describes the last entry. An
    // entry too short to hold a price gives 0 as well.
    EXPECT_EQ(ManualRules::exchangePrice(prices, 4), 0);
    EXPECT_EQ(ManualRules::exchangePrice(exchange({{{1}}}), 1), 0);
}

TEST(ManualRules, WaysToGetComeInPairsAndSkipALinkThatIsNoNumber) {
    const auto ways = ManualRules::waysToGet("商城,副本,活动", "11,x,46");
    // Dropping "x" takes its name with it, so the third name keeps its own link, 46, rather than
    // sliding onto another.
    ASSERT_EQ(ways.size(), 2U);
    EXPECT_EQ(ways[0].name, "商城");
    EXPECT_EQ(ways[1].linkId, 46);
    EXPECT_EQ(ManualRules::waysToGet("商城,副本", "11").size(), 1U);
    // Position 5 is the second card of its page, so the icon sits one and a half card widths from
    // the left, at 495.
    EXPECT_DOUBLE_EQ(ManualRules::guideIconX(5, 330), 1.5 * 330);
    EXPECT_DOUBLE_EQ(ManualRules::guideIconX(std::nullopt, 330), 0);
}

}  // namespace
