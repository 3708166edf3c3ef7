// Keeps the name plates that matter most readable where two meet on the screen, as a plate drawn over another leaves
// neither legible: the player's own plate and those of NPCs always show; a monster's (a foe, a tower, a flag) gives
// way to them while it overlaps one, another player's or a robot's to those and to every monster's that still shows,
// and a companion's to every plate that still shows. Of two of one kind that meet, the one nearer the player shows, and
// the player's own companion before any other. A plate that gave way shows again once it stands clear.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class MonsterSo;
class NpcSo;
class PetSo;
class PlayerSo;
class RobotSo;

namespace PlateRoom {

/// Plates move with their owners, so this runs a few times a second.
void update(const std::vector<Ptr<PlayerSo>>& players, const std::vector<Ptr<RobotSo>>& robots,
            const std::vector<Ptr<PetSo>>& pets, const std::vector<Ptr<NpcSo>>& npcs,
            const std::vector<Ptr<MonsterSo>>& monsters);

}  // namespace PlateRoom
