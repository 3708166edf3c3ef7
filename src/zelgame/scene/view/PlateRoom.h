// Keeps the name plates that matter most readable where two meet on the screen, as a plate drawn over another leaves
// neither legible: the player's own plate and those of NPCs always show; another player's, or a robot's, gives way to
// them while it overlaps one, and a companion's gives way to every plate that still shows. A plate that gave way shows
// again once it stands clear.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class NpcSo;
class PetSo;
class PlayerSo;
class RobotSo;

namespace PlateRoom {

/// Plates move with their owners, so this runs a few times a second.
void update(const std::vector<Ptr<PlayerSo>>& players, const std::vector<Ptr<RobotSo>>& robots,
            const std::vector<Ptr<PetSo>>& pets, const std::vector<Ptr<NpcSo>>& npcs);

}  // namespace PlateRoom
