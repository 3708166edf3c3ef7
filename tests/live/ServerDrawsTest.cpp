// The development server's draws by weight: what is drawn, how often, and a list with nothing to draw.
#include <map>

#include <gtest/gtest.h>

#include "devserver/server/Draws.h"
#include "platform/base/Random.h"

namespace {

TEST(ServerDraws, AnEntryComesAsOftenAsItsWeightAndNeverWithoutOne) {
    Random random(7);
    std::map<int, int> drawn;
    constexpr int DRAWS = 4000;
    for (int each = 0; each < DRAWS; ++each) ++drawn[dev::drawByWeight(random, {0, 3, -2, 1}).value_or(0)];
    EXPECT_EQ(drawn.size(), 2U) << "a weight of 0 or below is never drawn";
    EXPECT_NEAR(drawn[2], DRAWS * 3 / 4, DRAWS / 20);
    EXPECT_NEAR(drawn[4], DRAWS / 4, DRAWS / 20);
}

TEST(ServerDraws, AListWithoutWeightDrawsNothing) {
    Random random(7);
    EXPECT_FALSE(dev::drawByWeight(random, {}));
    EXPECT_FALSE(dev::drawByWeight(random, {0, -1}));
}

}  // namespace
