// The claim state of an award row, the order of award rows, and the time left on an award page.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

namespace AwardClaimState {
constexpr int CanNotGet = 0;
constexpr int CanGet = 1;
constexpr int AlreadyGot = 2;
}  // namespace AwardClaimState

namespace AwardClaim {

/// Claimable rows first, then rows not yet reached, then claimed rows; a state the client does not know counts as
/// not yet reached.
int orderRank(int state);

/// The award rows' order: by `orderRank`, equal states by their number.
bool rowBefore(int stateA, int numberA, int stateB, int numberB);

/// Sorts award rows by the state and number that the two projections read from a row.
template <class Rows, class State, class Number>
void sortRows(Rows& rows, State state, Number number) {
    std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) {
        return rowBefore(std::invoke(state, a), std::invoke(number, a), std::invoke(state, b), std::invoke(number, b));
    });
}

/// The time left as days and hours, hours and minutes, or minutes and seconds, by the largest unit left; nothing
/// left reads as 0 minutes and 0 seconds.
std::string remainingTimeText(std::int64_t seconds);

}  // namespace AwardClaim
