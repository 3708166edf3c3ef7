// Constants of the boss family maps.
#pragma once

namespace BossFamilyConst {

enum BossAliveType : int { Dead = 0, Alive = 1 };

}  // namespace BossFamilyConst
