// The numbered rules of the merge activities, by tables.
#include <gtest/gtest.h>

#include "zelgame/common/AwardClaim.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"

namespace {

using namespace MergeActivityRules;

// The tag counts whole tenths and drops the rest: 30 of 100 is 3 tenths and gives 03, while 99 of
// 100 is 9.9 tenths and still gives 09. An empty tag means no discount to show. That covers the
// full price, less than one tenth (5 of 100), a price of zero, and an original price of zero,
// which could not be divided by.
TEST(MergeActivityRules, ADiscountTagIsTheWholeTenthsOfThePrice) {
    const struct {
        std::int64_t price, original;
        std::string tag;
    } cases[] = {{30, 100, "img_discount03"},
                 {99, 100, "img_discount09"},
                 {100, 100, ""},
                 {5, 100, ""},
                 {30, 0, ""},
                 {0, 100, ""}};
    for (const auto& each : cases) {
        EXPECT_EQ(discountTag(each.price, each.original), each.tag) << each.price << "/" << each.original;
    }
}

// The second argument tells a server row from a personal one and the third is the player's VIP
// level. The tier is inclusive: level 4 pays 80 and level 5 pays 60 on a tier of 5. A tier of 0 is
// met by level 0, so there the VIP price applies to everyone.
TEST(MergeActivityRules, AServerRowTakesItsVipPriceFromItsLevelOnAndAPersonalRowNever) {
    const MergeBuyingItemInfo row{.present_price = 80, .vip_lv = 5, .vip_price = 60};
    EXPECT_EQ(buyingPrice(row, true, 4), 80);
    EXPECT_EQ(buyingPrice(row, true, 5), 60);
    EXPECT_EQ(buyingPrice(row, false, 9), 80);
    EXPECT_EQ(buyingPrice({.present_price = 80, .vip_lv = 0, .vip_price = 70}, true, 0), 70);
}

TEST(MergeActivityRules, APayRowsStateFollowsItsPaymentsClaimsListClaimsAndDay) {
    using namespace PayRowState;
    // An extraLimit of 0 means that there is no further claim, so two paid and two claimed is
    // AllClaimed even with 9 list claims. With a limit of 5, the same row waits at 4 list claims
    // and opens again at 5. An earned first claim outlives its day: day 3 is still Claimable on
    // merge day 9.
    const struct {
        int payTimes, awardTimes, extraLimit, listClaims, day, mergeDay, state;
    } cases[] = {
        {0, 0, 0, 0, 3, 3, NotEarned},  {0, 0, 0, 0, 3, 4, DayOver},   {1, 0, 0, 0, 3, 9, Claimable},
        {1, 1, 0, 0, 3, 3, Waiting},    {1, 1, 0, 0, 3, 4, DayOver},   {2, 1, 0, 0, 3, 3, ClaimAgain},
        {2, 2, 0, 9, 3, 3, AllClaimed}, {2, 2, 0, 9, 3, 4, DayOver},   {2, 2, 5, 4, 3, 3, Waiting},
        {2, 2, 5, 5, 3, 3, ClaimAgain}, {2, 2, 5, 4, 3, 4, DayOver},   {2, 3, 5, 9, 3, 3, AllClaimed},
        {1, 2, 0, 0, 3, 3, NotEarned},  {3, 0, 0, 0, 3, 3, NotEarned},
    };
    for (const auto& each : cases) {
        const MergePayDayInfo row{.day = each.day,
                                  .pay_times = each.payTimes,
                                  .award_times = each.awardTimes,
                                  .extra_limit = each.extraLimit};
        EXPECT_EQ(payRowState(row, each.listClaims, each.mergeDay), each.state)
            << each.payTimes << " paid, " << each.awardTimes << " claimed, limit " << each.extraLimit << ", list "
            << each.listClaims << ", day " << each.day << " of " << each.mergeDay;
    }
}

// A smaller key comes first. The state's group outweighs the day, so day 3 claimable precedes day
// 5 not earned. Claimable and ClaimAgain rank as one group, in which the day decides: day 1
// precedes day 2.
TEST(MergeActivityRules, PayRowsShowClaimableFirstThenWaitingThenFinishedThenOver) {
    using namespace PayRowState;
    EXPECT_LT(payRowOrderKey(3, Claimable), payRowOrderKey(5, NotEarned));
    EXPECT_LT(payRowOrderKey(5, NotEarned), payRowOrderKey(2, AllClaimed));
    EXPECT_LT(payRowOrderKey(2, AllClaimed), payRowOrderKey(1, DayOver));
    EXPECT_LT(payRowOrderKey(1, ClaimAgain), payRowOrderKey(2, Claimable));
}

TEST(MergeActivityRules, ConsumeTargetsSortClaimableFirstAndTheCurrentIsTheFirstStillToClaim) {
    using namespace ConsumeTargetState;
    const MergeConsumeAward one{.id = 1, .limit = 100};
    const MergeConsumeAward two{.id = 2, .limit = 500};
    const MergeConsumeAward three{.id = 3, .limit = 1000};
    // A target is Claimed when its id is in the list of claimed ids; otherwise the sum spent is
    // held against its limit, and an equal sum counts as reached.
    EXPECT_EQ(consumeTargetState(one, 600, {1}), Claimed);
    EXPECT_EQ(consumeTargetState(two, 600, {1}), Claimable);
    EXPECT_EQ(consumeTargetState(three, 600, {1}), NotEarned);
    EXPECT_EQ(consumeTargetState(three, 1000, {}), Claimable) << "a limit reached exactly";

    EXPECT_LT(consumeOrderKey(2, Claimable), consumeOrderKey(3, NotEarned));
    EXPECT_LT(consumeOrderKey(3, NotEarned), consumeOrderKey(1, Claimed));

    // The result is a position counted from 0 in states already sorted as above. The first state
    // other than Claimed wins; when all are claimed the last position is given, and an empty list
    // gives no position.
    EXPECT_EQ(currentConsumeTarget({Claimable, NotEarned, Claimed}), 0U);
    EXPECT_EQ(currentConsumeTarget({NotEarned, Claimed, Claimed}), 0U);
    EXPECT_EQ(currentConsumeTarget({Claimed, Claimed, Claimed}), 2U) << "the last claimed one";
    EXPECT_EQ(currentConsumeTarget({}), std::nullopt);
}

// The arguments are the award's day, the merge day, the VIP level it needs, if any, and the
// player's VIP level. Both bounds are inclusive. A merge day of 0 stands for no merge, and even
// day 1 stays closed then.
TEST(MergeActivityRules, AnInvestDayIsClaimableFromItsMergeDayAndItsVipAwardFromItsLevel) {
    using namespace AwardClaimState;
    EXPECT_EQ(investDayState(2, 2, std::nullopt, 0), CanGet);
    EXPECT_EQ(investDayState(3, 2, std::nullopt, 0), CanNotGet);
    EXPECT_EQ(investDayState(1, 2, 4, 3), CanNotGet);
    EXPECT_EQ(investDayState(1, 2, 4, 4), CanGet);
    EXPECT_EQ(investDayState(1, 0, std::nullopt, 9), CanNotGet) << "before any merge";
}

TEST(MergeActivityRules, AnOfferedPetsFiguresComeFromItsItemsAptitudeAndIntimacy) {
    // An aptitude of 31 gives attack one to one, defence by half (15.5) and life twentyfold (620).
    const auto growth = natureGrowth(31);
    EXPECT_DOUBLE_EQ(growth.attack, 31);
    EXPECT_DOUBLE_EQ(growth.defence, 15.5);
    EXPECT_DOUBLE_EQ(growth.life, 620);
    EXPECT_EQ(intimacyText(5000), "5000(50.0%)");
    // Intimacy is shown as a share of 10000 with one decimal, rounded: 4235 is 42.35% and shows as
    // 42.4%.
    EXPECT_EQ(intimacyText(4235), "4235(42.4%)");
    EXPECT_EQ(aptitudeText(31, 20, 40), "31(最高40)");
    EXPECT_EQ(aptitudeText(std::nullopt, 20, 40), "20~40") << "an item without its aptitude shows the range";
}

// Positions count from 1, so 0 is left to mean an empty list. With none payable, or once the pets
// were looked at, the first one shows.
TEST(MergeActivityRules, TheFirstPetToShowIsTheFirstPayableUnlessLookedAt) {
    EXPECT_EQ(firstShownGirl({false, true, true, false}, false), 2);
    EXPECT_EQ(firstShownGirl({false, true, true, false}, true), 1);
    EXPECT_EQ(firstShownGirl({false, false}, false), 1);
    EXPECT_EQ(firstShownGirl({}, false), 0);
}

}  // namespace
