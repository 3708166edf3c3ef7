// The constants of the pet dungeons.
#pragma once

namespace PetDungeonConst {

namespace ViewIndex {
constexpr int PetDungeon = 1;
constexpr int Explore = 2;
constexpr int Awaken = 3;
}  // namespace ViewIndex

}  // namespace PetDungeonConst
