// Keeps a companion's name plate from lying over a player's, where neither could be read: while the two overlap on
// the screen, the companion's plate gives way, and it shows again once it stands clear.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class PetSo;
class PlayerSo;

namespace PlateRoom {

/// Plates move with their owners, so this runs a few times a second.
void update(const std::vector<Ptr<PlayerSo>>& players, const std::vector<Ptr<PetSo>>& pets);

}  // namespace PlateRoom
