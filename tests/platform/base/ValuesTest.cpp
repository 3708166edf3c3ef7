#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <utf8.h>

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

TEST(Random, TakingDrawsEachElementOnceAndThenThrows) {
    Random random(7);
    std::vector<int> left{10, 20, 30, 40};
    std::multiset<int> taken;
    while (!left.empty()) taken.insert(random.take(left));
    EXPECT_THAT(taken, testing::ElementsAre(10, 20, 30, 40));
    EXPECT_THROW(random.take(left), std::out_of_range);
}

TEST(Utf8, BrokenBytesCountAsOneCharacterEach) {
    const std::string_view broken = "a\xe4\xb8中\xc0\x80";
    EXPECT_EQ(Utf8::repaired(broken), "a\uFFFD\uFFFD中\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::length(broken), 6u);
    EXPECT_EQ(Utf8::substr("a中文b", 1, 2), "中文");
    EXPECT_EQ(Utf8::cutToBytes("a中文", 6), "a中");
}

// Every lead byte with every second byte, and the edges of the continuation range after them (two for the
// leads of longer characters), alone and behind
// a run of ASCII long enough to be read a word at a time, agree with the library's strict reading.
// A text that shows as nothing, or whose edge does, whatever invisible characters make it; an emoji keeps its
// presentation selector and a flag its tags.
TEST(Utf8, TextsOfInvisibleCharactersAreBlankAndSoAreTheirEdges) {
    const struct {
        const char* text;
        bool isBlank;
        bool hasBlankEdge;
    } cases[] = {
        {"", true, true},
        {"\uFEFF", true, true},
        {"\u200B\u200D \u2060\u3000", true, true},
        {"\u3164\uFFA0\u115F\u2800", true, true},
        {"\uFE0F\U000E0067", true, true},
        {"青云\u200B", false, true},
        {"\u00AD青云", false, true},
        {"青 云", false, false},
        {"剑\u2764\uFE0F", false, false},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", false, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Utf8::isBlankText(each.text), each.isBlank) << each.text;
        EXPECT_EQ(Utf8::hasBlankEdge(each.text), each.hasBlankEdge) << each.text;
    }
}

TEST(Utf8, ValidityAgreesWithAStrictDecoderOnEveryShortSequence) {
    const std::string asciiRun = "123456789";
    const char edges[] = {'\x7f', '\x80', '\xbf', '\xc0'};
    std::vector<std::string> disagreements;
    const auto compare = [&](const std::string& sequence) {
        for (const std::string& text : {sequence, asciiRun + sequence + "z"}) {
            if (Utf8::isValid(text) != utf8::is_valid(text.begin(), text.end())) disagreements.push_back(text);
        }
    };
    for (int lead = 0; lead < 256; ++lead) {
        for (int second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(second)};
            compare(pair);
            for (const char third : edges) {
                compare(pair + third);
                if (lead < 0xe0) continue;
                for (const char fourth : edges) compare(pair + third + fourth);
            }
        }
    }
    EXPECT_THAT(disagreements, testing::IsEmpty());
}

// Two clients started in the same second once offered their new players the same name.
TEST(Random, RunsStartedTogetherDrawApart) {
    std::set<std::uint64_t> seeds;
    constexpr int RUNS = 8;
    for (int run = 0; run < RUNS; ++run) seeds.insert(Random::freshSeed());
    EXPECT_EQ(seeds.size(), RUNS);
}
