// The development server's pace of work done every so many seconds of its updates.
#include <gtest/gtest.h>

#include "devserver/server/Interval.h"

namespace {

/// How many of the updates of `dt` seconds each say that the interval of 1 s has passed.
int timesIn(dev::Interval& interval, int updates, double dt) {
    int times = 0;
    for (int update = 0; update < updates; ++update) times += interval.passed(dt, 1) ? 1 : 0;
    return times;
}

TEST(ServerInterval, ATimeComesEachIntervalFromTheStartOrAtOnceAndARestartCountsAfresh) {
    dev::Interval later;
    EXPECT_FALSE(later.passed(0.25, 1));
    EXPECT_EQ(timesIn(later, 3, 0.25), 1) << "the fourth quarter of a second makes the first";
    EXPECT_EQ(timesIn(later, 8, 0.25), 2);

    dev::Interval atOnce{dev::Interval::AT_ONCE};
    EXPECT_TRUE(atOnce.passed(0.01, 1));
    EXPECT_EQ(timesIn(atOnce, 3, 0.25), 0) << "and then a whole interval later";
    atOnce.passed(0.2, 1);
    atOnce.restart();
    EXPECT_EQ(timesIn(atOnce, 3, 0.25), 0);
    EXPECT_EQ(timesIn(atOnce, 1, 0.25), 1);

    dev::Interval slow;
    EXPECT_EQ(timesIn(slow, 3, 2.5), 3) << "a long update makes one time, not the ones it spans";
}

}  // namespace
