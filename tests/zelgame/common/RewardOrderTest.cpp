/*
 * Checks that rewards are ordered by the quality of their items, best first, with ties in the
 * order given.
 */
#include <vector>

#include <gtest/gtest.h>

#include "support/InGame.h"
#include "zelgame/common/RewardOrder.h"

namespace {

class RewardOrder : public InGame {};

// Sample items by their default quality.
constexpr int COPPER = 10012;       // 1
constexpr int EXPERIENCE = 10006;   // 2
constexpr int FAME = 10003;         // 2
constexpr int BOUND_GOLD = 10002;   // 3
constexpr int STAGE_BOX = 2710001;  // 4
// Has no quality to look up, and is expected behind even quality 1.
constexpr int UNKNOWN = 99999999;   // no template

std::vector<int> tidsOf(const std::vector<RewardRecord>& rewards) {
    std::vector<int> tids;
    for (const RewardRecord& reward : rewards) tids.push_back(reward.tid);
    return tids;
}

TEST_F(RewardOrder, TheBestQualityComesFirstAndEqualOnesKeepTheirOrder) {
    // The unknown item stands first here and must move to the end, while EXPERIENCE and FAME, both
    // of quality 2, keep their order.
    const std::vector<RewardRecord> given{{.tid = UNKNOWN}, {.tid = EXPERIENCE}, {.tid = STAGE_BOX},
                                          {.tid = COPPER},  {.tid = FAME},       {.tid = BOUND_GOLD}};
    EXPECT_EQ(tidsOf(rewardsBestFirst(given)), (std::vector{STAGE_BOX, BOUND_GOLD, EXPERIENCE, FAME, COPPER, UNKNOWN}));
}

}  // namespace
