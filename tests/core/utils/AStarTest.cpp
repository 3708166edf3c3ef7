/*
 * Checks path finding on a one-row map whose blocked cell cuts the row in two.
 */
#include <gtest/gtest.h>

#include "core/utils/AStar.h"

TEST(AStar, CountsCellsFromOne) {
    // The callback counts from 0, so x == 3 blocks cell 4.
    const spatial::MapGrid grid(5, 1, [](int x, int) { return x != 3; });
    EXPECT_TRUE(AStar::isValid(grid, 1, 1));
    EXPECT_FALSE(AStar::isValid(grid, 0, 1));
    EXPECT_FALSE(AStar::isValid(grid, 4, 1));
    EXPECT_EQ(AStar::pathFind(grid, {1, 1}, {3, 1}), (spatial::MapPointList{{1, 1}, {3, 1}}));
    EXPECT_TRUE(AStar::pathFind(grid, {1, 1}, {5, 1}).empty());
}
