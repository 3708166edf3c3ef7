// The kinds of turn of a replay.
#pragma once

namespace TurnPlayerConst {

namespace TurnType {
constexpr int None = 0;
constexpr int InBattle = 1;
constexpr int Fight = 2;
}  // namespace TurnType

/// Between two actions of the fight, and between two turns.
constexpr double ActionGapSeconds = 0.2;
constexpr double TurnGapSeconds = 0.5;

}  // namespace TurnPlayerConst
