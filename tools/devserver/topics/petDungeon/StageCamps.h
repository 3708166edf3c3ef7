// The enemy of a pet mode's stage: the monsters that its row places on the grid, at their own levels.
#pragma once

#include <string>
#include <vector>

#include "devserver/topics/petFight/BattleSimulator.h"
#include "schema/pet_dungeon.h"

namespace dev::StageCamps {

/// Members that are not on the grid stay out.
SimCamp of(const std::string& name, int formationId, const std::vector<StageEnemy>& members);

}  // namespace dev::StageCamps
