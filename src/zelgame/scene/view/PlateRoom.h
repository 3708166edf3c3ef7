// Keeps the name plates that matter most readable where two meet on the screen, as a plate drawn over another leaves
// neither legible: the player's own plate and those of NPCs always show; a monster's (a foe, a tower, a flag) gives
// way to them while it overlaps one, another player's or a robot's to those and to every monster's that still shows,
// and a companion's, one that a call brings out too, to every plate that still shows; the body of one who fell, to
// every plate that still shows. Of two of one kind that meet, the one nearer the player shows, and the player's own
// companion before any other. The name of loot on the ground gives way to every figure's plate that still shows, though
// not to the name of other loot, which lies where it fell. A plate that gave way shows again once it stands clear.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class BaseSo;
class MonsterSo;
class NpcSo;
class BasePetSo;
class PlayerSo;
class RobotSo;

namespace PlateRoom {

/// Whose plates the screen shows, by kind.
struct Owners {
    std::vector<Ptr<PlayerSo>> players;
    std::vector<Ptr<RobotSo>> robots;
    /// With those that a call brings out.
    std::vector<Ptr<BasePetSo>> pets;
    std::vector<Ptr<NpcSo>> npcs;
    std::vector<Ptr<MonsterSo>> monsters;
    std::vector<Ptr<BaseSo>> loot;
    /// The bodies of the dead, until they fade.
    std::vector<Ptr<BaseSo>> fallen;
};

/// Whether two plates lie over one another, or so close that they read as one: two names side by side as one word, or
/// a name under another's bar as if it were its own.
bool meet(const engine::Rect& one, const engine::Rect& other);

/// Plates move with their owners, so this runs a few times a second.
void update(const Owners& owners);

}  // namespace PlateRoom
