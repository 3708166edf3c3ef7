// The constants of the rush ranks after a server merge: the named types, their order in the tab strips and the help
// and title texts of each type.
#pragma once

#include <optional>

namespace MergeRankActivityDefine {

constexpr int MergeRankFetterTab = 7;
constexpr int MergeRankConsumeTab = 8;
constexpr int MergeRankFetterAddTab = 9;
constexpr int MergeRankConsumeTab2 = 10;

/// The open states of a type.
constexpr int StateEnded = 1;
constexpr int StateOpen = 2;
constexpr int StateNotStarted = 3;

/// The award rows' states.
constexpr int AwardDeciding = 0;
constexpr int AwardClaimed = 1;
constexpr int AwardNotAchieved = 2;
constexpr int AwardClaimable = 3;

/// A type's place in the tab strips; a type the game does not name sorts after them by its number.
int MergeRankActivityTab(int type);
/// The texts of a type, by the language table; empty for a type the game does not name.
std::optional<int> MergeRankActivityHelp(int type);
std::optional<int> MergeRankActivityRankHelp(int type);
std::optional<int> MergeRankActivityRankTitle(int type);

}  // namespace MergeRankActivityDefine
