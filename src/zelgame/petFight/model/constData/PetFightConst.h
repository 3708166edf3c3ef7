// The constants of turn-based pet battles.
#pragma once

namespace PetFightConst {

/// The first three are also what the server sends as the kind of a stored battle.
namespace FightType {
constexpr int Dungeon = 1;
constexpr int PVP = 2;
constexpr int GuildWar = 3;
constexpr int Report = 4;
}  // namespace FightType

/// The `type` of an entry of a skill's `round_target`.
namespace FormationTargetType {
constexpr int All = 1;
constexpr int Area = 2;
}  // namespace FormationTargetType

}  // namespace PetFightConst
