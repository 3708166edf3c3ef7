// Constants of the tower PvP.
#pragma once

namespace TowerPVPDefine {

// What everyone is shown with: keys of `mount_model`, `wing_model` and `arms_model`.
constexpr int FIXED_RIDE = 10001;
constexpr int FIXED_WING = 10001;
constexpr int FIXED_WEAPON = 1300;

// The tower's top floor.
constexpr int MAX_FLOOR = 9;

}  // namespace TowerPVPDefine
