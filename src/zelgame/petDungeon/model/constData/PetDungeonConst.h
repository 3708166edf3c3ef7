// The constants of the pet dungeons.
#pragma once

#include "platform/base/NotYetBuilt.h"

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

/// The pet dungeon's fight state.
namespace Status {
constexpr int Auto = 1;
}  // namespace Status

/// The pet dungeon has something to do for the HUD's button.
inline bool petDungeonRedDot() {
    return notYetBuilt(false);
}

}  // namespace PetDungeonConst
