#include <climits>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"

TEST(Numbers, ArithmeticIsDefinedAtItsEdges) {
    EXPECT_EQ(toInt(1e30), INT_MAX);
    EXPECT_EQ(toInt<std::int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(floorDiv(-7, 2), -4);
    EXPECT_EQ(floorMod(-7, 2), 1);
    EXPECT_EQ(floorMod(7, -2), -1);
    EXPECT_EQ(floorMod(INT_MIN, -1), 0);
    EXPECT_ANY_THROW(floorDiv(1, 0));
    const std::vector list{10, 20};
    EXPECT_EQ(nth(list, 2), 20);
    EXPECT_ANY_THROW(nth(list, 0));
}

TEST(Numbers, TextsAreShortAndParsingTakesTheWholeText) {
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(12345678901234), "12345678901234");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(parseNumber(" +1.5 "), 1.5);
    for (const auto text : {"", "12x", "nan", "+-1"}) EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    EXPECT_EQ(parseInteger("99999999999999999999"), std::nullopt);
}

TEST(Random, RangesIncludeBothEnds) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.between(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(Utf8, BrokenBytesCountAsOneCharacterEach) {
    const std::string_view broken = "a\xe4\xb8中\xc0\x80";
    EXPECT_EQ(Utf8::repaired(broken), "a\uFFFD\uFFFD中\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::length(broken), 6u);
    EXPECT_EQ(Utf8::substr("a中文b", 1, 2), "中文");
    EXPECT_EQ(Utf8::cutToBytes("a中文", 6), "a中");
}
