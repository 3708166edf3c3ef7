// What the main player's states and commands report.
#pragma once

namespace Event {

/// Also when the target is cleared, or chosen again.
struct MainPlayerTargetChange {};
/// The player has stood for a while without touching anything.
struct MainPlayerStand30S {};
struct MAIN_PLAYER_FLY_START {};
struct MAIN_PLAYER_FLY_END {};
/// The player has appeared in a new map after a flight.
struct ChangeMapDown {};
struct MountUpEnd {};
struct MainPlayerEnterHideArea {};
struct MainPlayerLeaveHideArea {};

struct GatherComplete {
    /// The template of what was gathered.
    int gatherTid = 0;
};

}  // namespace Event
