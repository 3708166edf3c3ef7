/*
 * Checks a pool that reuses its freed items, and bit-list conversions and shifts at the limits of
 * 32 bits.
 */
#include <gtest/gtest.h>

#include "core/base/Bit.h"
#include "core/base/CollectPool.h"

TEST(CollectPool, HandsOutTheLastFreedFirstAndDeletesAllOnClear) {
    int deleted = 0;
    CollectPool<int> pool([] { return std::make_unique<int>(7); }, [&](int&) { ++deleted; },
                          [](int& item) { item = 0; });
    int& first = pool.create();
    int& second = pool.create();
    pool.free(first);
    pool.free(second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(&pool.create(), &second);
    EXPECT_EQ(pool.getFreeNum(), 1);
    pool.clear();
    // One item was in use and one free, and clear() deletes both.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(pool.getItemNum(), 0);
}

TEST(Bit, ListsSaturateAndShiftsOutOfRangeGiveZero) {
    EXPECT_EQ(bit::tostring(bit::d2b(5)), std::string(29, '0') + "101");
    EXPECT_EQ(bit::b2d(bit::d2b(0x80000001)), 0x80000001U);
    EXPECT_EQ(bit::b2d(bit::d2b(1LL << 32)), 0xffffffffU);
    // Too large a number saturates to all ones, a negative one to zero.
    EXPECT_EQ(bit::b2d(bit::d2b(-1)), 0U);
    EXPECT_EQ(bit::_lshift(1, 31), 0x80000000U);
    // Even a shift by 0 counts as out of range.
    EXPECT_EQ(bit::_rshift(8, 0) | bit::_rshift(8, 32), 0U);
}
