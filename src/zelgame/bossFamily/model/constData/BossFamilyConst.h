// Constants of the boss family maps.
#pragma once

namespace BossFamilyConst {

enum BossAliveType : int { Dead = 0, Alive = 1 };

namespace ViewIndex {
constexpr int StressDup = 1;
constexpr int BossFamily = 2;
constexpr int DupMultiPlayer = 3;
constexpr int WorldBoss = 4;
}  // namespace ViewIndex

}  // namespace BossFamilyConst
