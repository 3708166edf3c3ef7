/*
 * Builds knockout brackets from lists of records and checks who is still in, who is champion and
 * what happens to bad records. A record's round tells how far its player came: 8 at the start,
 * then 4, 2 and 1 for the champion. The states list one entry for each of the eight positions,
 * with 1 for a player still in.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "zelgame/peakCompetition/model/PeakCompetitionBracket.h"

namespace {

struct Player {
    std::string player_id;
};
// The test hands its own record type to build, which reads position, round and player from these
// names. Renaming a field here breaks that call.
struct Record {
    int index = 0;
    int round = 0;
    Player player_info;
};

using BracketStates = PeakCompetitionBracket::States;

// The player's id is made from the position, so position 6 becomes "p6" and a result can be traced
// back to its record.
std::vector<Record> recordsOf(const std::vector<std::pair<int, int>>& positionsAndRounds) {
    std::vector<Record> records;
    for (const auto& [position, round] : positionsAndRounds) {
        records.push_back({position, round, {"p" + std::to_string(position)}});
    }
    return records;
}

TEST(PeakCompetitionBracketState, EachRoundEliminatesWhomItsWinnersBeat) {
    // Adds round 8 for the positions a case leaves out, so a case has to name only the players who
    // won a match.
    const auto everyone = [](std::vector<std::pair<int, int>> rounds) {
        for (int position = 1; position <= 8; ++position) {
            if (std::ranges::none_of(rounds, [position](const auto& entry) { return entry.first == position; })) {
                rounds.emplace_back(position, 8);
            }
        }
        return rounds;
    };
    // Neighbours meet first: after the quarter-finals 1, 4, 6 and 7 stand at round 4, which puts
    // out 2, 3, 5 and 8. A position without a record counts as out, even when no winner beat it.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> rounds;
        BracketStates states;
    } cases[] = {
        {"before the quarter-finals", everyone({}), {1, 1, 1, 1, 1, 1, 1, 1}},
        {"after the quarter-finals", everyone({{1, 4}, {4, 4}, {6, 4}, {7, 4}}), {1, 0, 0, 1, 0, 1, 1, 0}},
        {"after the semi-finals", everyone({{1, 4}, {4, 2}, {6, 2}, {7, 4}}), {0, 0, 0, 1, 0, 1, 0, 0}},
        {"after the final", everyone({{1, 4}, {4, 2}, {6, 1}, {7, 4}}), {0, 0, 0, 0, 0, 1, 0, 0}},
        {"positions without a record", {{2, 8}, {5, 4}}, {0, 1, 0, 0, 1, 0, 0, 0}},
        {"no record at all", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [name, rounds, states] : cases) {
        const auto bracket = PeakCompetitionBracket::build(recordsOf(rounds));
        EXPECT_EQ(bracket.states, states) << name;
    }
}

TEST(PeakCompetitionBracketState, TheChampionIsTheRecordOfRoundOneAndTheOrderOfRecordsDoesNotMatter) {
    auto records = recordsOf({{1, 4}, {2, 8}, {3, 8}, {4, 2}, {5, 8}, {6, 1}, {7, 4}, {8, 8}});
    const auto forward = PeakCompetitionBracket::build(records);
    std::ranges::reverse(records);
    const auto backward = PeakCompetitionBracket::build(records);
    ASSERT_TRUE(forward.champion);
    EXPECT_EQ(forward.champion->player_id, "p6");
    EXPECT_EQ(backward.states, forward.states);
    // The best round here is 4. Having come furthest is not enough: without a record of round 1
    // there is no champion.
    EXPECT_FALSE(PeakCompetitionBracket::build(recordsOf({{1, 4}, {2, 8}})).champion);
}

TEST(PeakCompetitionBracketState, RecordsOutsideTheBracketAreSkippedAndTheLaterOfTwoStands) {
    LogCapture log;
    // Positions 0 and 9 lie just outside 1 to 8. Both carry round 1, so taking either in would
    // wrongly give a champion.
    auto records = recordsOf({{0, 1}, {9, 1}, {3, 8}, {4, 4}});
    records.push_back({3, 4, {"late"}});
    const auto bracket = PeakCompetitionBracket::build(records);
    EXPECT_FALSE(bracket.champion);
    EXPECT_EQ(bracket.byPosition.size(), 2u);
    EXPECT_EQ(bracket.byPosition.at(3).player_info.player_id, "late");
    // Both winners of the 3-4 match: the first in position order eliminates the other.
    EXPECT_EQ(bracket.states, (BracketStates{0, 0, 1, 0, 0, 0, 0, 0}));
    // One warning for each of the two positions outside the bracket and one for the second record
    // of position 3.
    EXPECT_EQ(log.takeWarnings().size(), 3u);
}

}  // namespace
