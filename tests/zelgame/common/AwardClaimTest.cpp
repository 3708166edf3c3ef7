/*
 * Checks two helpers behind award lists: sortRows, which takes the status and number as member
 * pointers and so works on any row type, and remainingTimeText, which words a countdown.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/Time.h"
#include "support/InGame.h"
#include "zelgame/common/AwardClaim.h"

namespace {

using namespace AwardClaimState;

struct Row {
    int index = 0;
    int status = 0;
};

std::vector<int> indexes(const std::vector<Row>& rows) {
    std::vector<int> order;
    for (const Row& row : rows) order.push_back(row.index);
    return order;
}

TEST(AwardClaimOrder, ClaimableRowsComeFirstThenUnreachedThenClaimedEachByNumber) {
    std::vector<Row> rows{{1, AlreadyGot}, {2, CanNotGet}, {3, CanGet}, {4, AlreadyGot},
                          {5, CanGet},     {6, CanNotGet}, {7, 9}};
    AwardClaim::sortRows(rows, &Row::status, &Row::index);
    // A state the client does not know sorts with the rows not yet reached.
    EXPECT_EQ(indexes(rows), (std::vector<int>{3, 5, 2, 6, 7, 1, 4}));
}

class AwardClaimTime : public InGame {};

// A day, 3 hours and 20 minutes reads as 1天3小时: two units are written and the smaller rest is
// dropped, so 2 hours, 5 minutes and 9 seconds loses its seconds. Negative time reads as zero.
TEST_F(AwardClaimTime, TheLargestUnitLeftChoosesTheText) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {Time::DAY + 3 * Time::HOUR + 20 * Time::MINUTE, "1天3小时"},
        {2 * Time::HOUR + 5 * Time::MINUTE + 9, "2小时5分"},
        {59 * Time::MINUTE + 30, "59分30秒"},
        {0, "0分0秒"},
        {-5, "0分0秒"},
    };
    for (const auto& each : cases) EXPECT_EQ(AwardClaim::remainingTimeText(each.seconds), each.text) << each.seconds;
}

}  // namespace
