// What the pre-battle window reads before a fight of the pet modes: the enemy of the stage about to be fought, by
// mode, and whether a stronger companion waits outside the formation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "schema/pet_dungeon.h"

struct PrewarEnemy {
    std::string name;
    std::int64_t fight = 0;
    int formationId = 1;
    std::vector<StageEnemy> members;
};

namespace PetDungeonPrewar {

/// The enemy of a PetConst::FormationType's next stage; the stage id only matters to the awakening dungeon. None for
/// a mode without stages, or a stage without a row.
std::optional<PrewarEnemy> enemyOf(int formationType, int stageId);
/// The grid position that a cell of the player's side shows: the player's grid is mirrored top to bottom.
int mirroredPos(int cell);
/// Whether a companion outside the formation would make it stronger, or it has seats that companions could fill.
bool suggestsBetterLineup(int formationType);

}  // namespace PetDungeonPrewar
