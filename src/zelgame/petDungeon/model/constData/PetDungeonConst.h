// The constants of the pet dungeons.
#pragma once

namespace PetDungeonConst {

namespace ViewIndex {
constexpr int PetDungeon = 1;
constexpr int Explore = 2;
constexpr int Awaken = 3;
}  // namespace ViewIndex

/// Whether a formation uses a position of the grid.
namespace StatusPos {
constexpr int Forbid = 0;
constexpr int Allow = 1;
}  // namespace StatusPos

}  // namespace PetDungeonConst
