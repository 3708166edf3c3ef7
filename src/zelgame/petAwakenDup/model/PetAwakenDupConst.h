// The constants of the awakening dungeon.
#pragma once

namespace PetAwakenDupConst {

/// How a stage's result came about.
namespace PassType {
constexpr int Chanllenge = 0;
constexpr int Sweep = 1;
}  // namespace PassType

namespace StageType {
constexpr int Normal = 0;
constexpr int Elite = 1;
}  // namespace StageType

constexpr int StagesPerPage = 4;

}  // namespace PetAwakenDupConst
