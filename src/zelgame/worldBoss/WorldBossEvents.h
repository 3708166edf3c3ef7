// What the world boss reports.
#pragma once

namespace Event {

/// The world boss's period, life or the player's deaths on its map have changed.
struct WorldBossInfoUpdate {};

}  // namespace Event
