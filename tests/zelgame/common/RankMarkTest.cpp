/*
 * Checks how a place in a ranking looks: a medal state for the first three, a number after them,
 * and a fixed text for zero or less.
 */
#include "support/InGame.h"
#include "zelgame/common/RankMark.h"

namespace {

class RankMarks : public InGame {};

TEST_F(RankMarks, TheFirstThreePlacesTakeAMedalFromTheListsBase) {
    struct Case {
        int place;
        int base;
        std::optional<int> medal;
        std::string text;
    };
    // The medal state is base + place - 1: place 3 gives 3 from base 1 and 2 from base 0. A look
    // has either a medal or a text.
    const Case cases[] = {
        {1, 1, 1, ""},   {3, 1, 3, ""},       {1, 0, 0, ""},        {3, 0, 2, ""},
        {4, 1, {}, "4"}, {125, 0, {}, "125"}, {0, 1, {}, "未上榜"}, {-2, 1, {}, "未上榜"},
    };
    for (const auto& [place, base, medal, text] : cases) {
        const RankMark::Look look = RankMark::lookOf(place, base);
        EXPECT_EQ(look.medalState, medal) << place << " from " << base;
        EXPECT_EQ(look.text, text) << place << " from " << base;
    }
}

TEST_F(RankMarks, APlaceOfZeroOrBelowReadsAsNotRanked) {
    const std::pair<int, std::string> cases[] = {{1, "1"}, {4, "4"}, {125, "125"}, {0, "未上榜"}, {-1, "未上榜"}};
    for (const auto& [place, text] : cases) EXPECT_EQ(RankMark::placeText(place), text) << place;
}

}  // namespace
