/*
 * Tests the rules behind the warehouse windows without opening one: sharing an item among rows,
 * the count and reason of an application, and the log's batches and titles. A refused step names
 * its text in refusal and leaves the count as it was, so the allocation test runs as one chain in
 * which each check builds on the steps before it.
 */
#include <gtest/gtest.h>

#include "core/utils/Lang.h"
#include "support/InGame.h"
#include "texts/guild.h"
#include "zelgame/guild/model/warehouse/WarehouseApplyRules.h"
#include "zelgame/guild/model/warehouse/WarehouseLog.h"
#include "zelgame/guild/model/warehouse/WarehouseRules.h"

namespace {

TEST(WarehouseAllocationRules, TheRowsShareTheItemsCount) {
    WarehouseAllocation allocation(3, 3);
    EXPECT_TRUE(allocation.toggle(0).ok());
    EXPECT_TRUE(allocation.toggle(1).ok());
    // Choosing a row gives it 1, so the counts are now 1 and 2, which uses up all 3.
    EXPECT_TRUE(allocation.up(1).ok());
    EXPECT_EQ(allocation.total(), 3);
    EXPECT_EQ(allocation.up(0).refusal, text::WarehouseAllocationFull) << "no room left for any row";
    EXPECT_EQ(allocation.most(1).refusal, text::WarehouseAllocationFull);
    EXPECT_EQ(allocation.toggle(2).refusal, text::WarehouseAllocationFull) << "a third row cannot be chosen";
    EXPECT_EQ(allocation.roomOf(0), 1) << "the pad of a row allows no more than its own count";
    // Row 1 holds 2 of the 3, so 2 for row 0 would make 4. The typed number is refused and row 0
    // stays at 1.
    EXPECT_EQ(allocation.typed(0, "2").refusal, text::WarehouseAllocationTypedTooMany);
    EXPECT_EQ(allocation.countOf(0), 1);
    // A count never goes down to 0; a row is given up with toggle.
    EXPECT_EQ(allocation.down(0).refusal, text::WarehouseAllocationAtOne);

    EXPECT_TRUE(allocation.toggle(1).ok()) << "a chosen row is let go";
    EXPECT_EQ(allocation.total(), 1);
    // Row 2 was not chosen before: most chooses it and gives it what row 0 leaves, 3 - 1 = 2.
    EXPECT_TRUE(allocation.most(2).ok());
    EXPECT_EQ(allocation.countOf(2), 2);
    EXPECT_TRUE(allocation.typed(2, "x").ok());
    EXPECT_EQ(allocation.countOf(2), 2) << "a text that is no number keeps the count";
}

TEST(WarehouseAllocationRules, ConfirmingSendsTheChosenRowsInOrder) {
    WarehouseAllocation allocation(5, 3);
    allocation.toggle(0);
    allocation.up(0);
    allocation.toggle(2);
    const auto chosen = allocation.assignments();
    ASSERT_EQ(chosen.size(), 2U);
    EXPECT_EQ(chosen[0].row, 0U);
    EXPECT_EQ(chosen[0].count, 2);
    // The skipped row 1 is left out, and the second assignment still carries its own row number,
    // 2.
    EXPECT_EQ(chosen[1].row, 2U);
    EXPECT_EQ(chosen[1].count, 1);
    EXPECT_FALSE(allocation.confirmRefusal());
}

TEST(WarehouseApplyRules, TheCountStaysBetweenOneAndWhatIsHeld) {
    // With one item held, the lower and the upper limit meet, so every step is refused.
    WarehouseApplyCount single(1);
    EXPECT_EQ(single.up().refusal, text::WarehouseApplyAtHeld);
    EXPECT_EQ(single.most().refusal, text::WarehouseApplyAtHeld);
    EXPECT_EQ(single.down().refusal, text::WarehouseApplyAtOne);
    EXPECT_EQ(single.count(), 1);

    WarehouseApplyCount count(4);
    EXPECT_TRUE(count.typed("4").ok()) << "the count held is accepted";
    EXPECT_EQ(count.typed("9").refusal, text::WarehouseApplyTypedTooMany);
    EXPECT_EQ(count.count(), 4);
    EXPECT_TRUE(count.typed("abc").ok());
    EXPECT_EQ(count.count(), 4);
}

TEST(WarehouseApplyRules, AReasonHoldsTwentyCharactersCountedAsCharacters) {
    // These twenty characters take 60 bytes in UTF-8, so a limit counted in bytes would refuse
    // them.
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    const ReasonEdit full = editReason("", twenty);
    EXPECT_EQ(full.accepted, twenty);
    EXPECT_EQ(full.charactersLeft, 0);
    EXPECT_FALSE(full.refusal);
    const ReasonEdit over = editReason(twenty, twenty + "a");
    EXPECT_EQ(over.accepted, twenty);
    EXPECT_EQ(over.refusal, text::WarehouseReasonTooLong);
}

TEST(WarehouseLogRules, ABatchStopsAfterFourteenLinesEvenInsideADay) {
    // Each number is a day's count of lines. The first batch takes 14 of day 0, the second its
    // last 6 and the 3 of day 1, which makes 9.
    WarehouseLog::Batches twenty({20, 3});
    const auto first = twenty.next();
    ASSERT_EQ(first.size(), 14U);
    EXPECT_EQ(first.back().day, 0U);
    const auto second = twenty.next();
    ASSERT_EQ(second.size(), 9U);
    EXPECT_EQ(second.front().line, 14U) << "the day goes on where the batch stopped";
    EXPECT_EQ(second.back().day, 1U);
    EXPECT_TRUE(twenty.isFinished());

    WarehouseLog::Batches twoWeeks({7, 7});
    EXPECT_EQ(twoWeeks.next().size(), 14U);
    EXPECT_TRUE(twoWeeks.next().empty()) << "two days of 7 fill one batch exactly";
}

class WarehouseLogTitles : public InGame {};

TEST_F(WarehouseLogTitles, TodayYesterdayAndTheTurnOfTheMonth) {
    using WarehouseLog::dateTitle;
    EXPECT_EQ(dateTitle({2026, 3, 1}, {2026, 3, 1}), lang(text::WarehouseLogToday));
    EXPECT_EQ(dateTitle({2025, 3, 9}, {2026, 3, 10}), lang(text::WarehouseLogYesterday)) << "the year takes no part";
    // 2026 is no leap year, so 28 February is the day before 1 March.
    EXPECT_EQ(dateTitle({2026, 2, 28}, {2026, 3, 1}), lang(text::WarehouseLogYesterday));
    EXPECT_EQ(dateTitle({2026, 2, 27}, {2026, 3, 1}), "2026/02/27");
    EXPECT_EQ(dateTitle({2026, 2, 31}, {2026, 3, 1}), "2026/02/31") << "an impossible date is shown as given";
    // The two characters &# part the pieces of a link.
    EXPECT_EQ(WarehouseLog::linkPieces("3&#42"), (std::vector<std::string>{"3", "42"}));
}

}  // namespace
