/*
 * Answers from fixed tables which positions a player's progress has put out of the knockout.
 */
#include "zelgame/peakCompetition/model/PeakCompetitionBracket.h"

namespace PeakCompetitionBracket {
namespace {

// By position, from 1.
constexpr std::array<std::array<int, 1>, POSITIONS> QUARTER_FINAL_OPPONENT{{{2}, {1}, {4}, {3}, {6}, {5}, {8}, {7}}};
constexpr std::array<std::array<int, 3>, POSITIONS> REST_OF_HALF{{
    {2, 3, 4},
    {1, 3, 4},
    {1, 2, 4},
    {1, 2, 3},
    {6, 7, 8},
    {5, 7, 8},
    {5, 6, 8},
    {5, 6, 7},
}};

}  // namespace

std::span<const int> beatenBy(int round, int position) {
    // Positions start at 1 and the tables at 0. A finalist at 6 gives 5, 7 and 8; a champion gives
    // nothing, as build clears the others itself.
    if (position < 1 || position > POSITIONS) return {};
    if (round == QUARTER_FINAL_WINNER) return QUARTER_FINAL_OPPONENT[position - 1];
    if (round == FINALIST) return REST_OF_HALF[position - 1];
    return {};
}

}  // namespace PeakCompetitionBracket
