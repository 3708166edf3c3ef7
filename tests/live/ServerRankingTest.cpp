// How the development server ranks: the highest first with ties in the order found, and the band a rank falls in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/Ranking.h"

namespace {

struct Entry {
    std::string name;
    int score = 0;
};

struct Band {
    int first = 0;
    int last = 0;
    int award = 0;
};

TEST(ServerRanking, TheHighestComesFirstAndEqualValuesKeepTheOrderInWhichTheyWereFound) {
    // Two pairs tie, 乙 and 丁 on 9 and 甲 and 丙 on 5, and each pair must come out in the order it
    // has here; a sort that is not stable could swap them.
    std::vector<Entry> list{{"甲", 5}, {"乙", 9}, {"丙", 5}, {"丁", 9}, {"戊", 1}};
    dev::rankHighestFirst(list, &Entry::score);
    std::vector<std::string> names;
    for (const Entry& entry : list) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"乙", "丁", "甲", "丙", "戊"}));
}

TEST(ServerRanking, ARankFallsInTheFirstBandThatHoldsItBothEndsIncludedAndOutsideEveryBandInNone) {
    // The second and third bands both hold ranks 2 and 3, so rank 3 gives 50 and not 20, while
    // rank 4 falls through to 20; ranks 11 to 20 lie in no band.
    const std::vector<Band> bands{{1, 1, 100}, {2, 3, 50}, {2, 10, 20}, {21, 50, 5}};
    const auto awardOf = [&bands](int rank) {
        const auto band = dev::bandOfRank(bands, rank, &Band::first, &Band::last);
        // No award in the table is negative, so -1 can stand for no band.
        return band ? band->award : -1;
    };
    const std::vector<std::pair<int, int>> cases{{1, 100}, {2, 50}, {3, 50}, {4, 20},  {10, 20},
                                                 {11, -1}, {21, 5}, {50, 5}, {51, -1}, {0, -1}};
    for (const auto& [rank, award] : cases) EXPECT_EQ(awardOf(rank), award) << "rank " << rank;
}

}  // namespace
