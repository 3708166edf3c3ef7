// What the main player's states and commands report.
#pragma once

#include "platform/base/Ptr.h"

class PetVo;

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

/// Its figure has been built.
struct MainPlayerInited {};

/// Also at every refresh of its name plate.
struct MainPlayerCampChange {};

/// The show of the XP skill is over, and the auto-battle that it stopped runs again.
struct UseXpSkillEffectEnd {};

struct MainPetHPChange {
    Ptr<const PetVo> vo{};
};

}  // namespace Event
