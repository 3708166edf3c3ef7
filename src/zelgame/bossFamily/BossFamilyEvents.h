// What the boss family maps report.
#pragma once

namespace Event {

struct UpdateBossFamilyBossOwnerList {};
struct UpdateBossFamilyBoss {
    /// The template of one that has just come back to life; 0 for none.
    int reliveBossID = 0;
};

/// The player's rights to boss awards have changed.
struct UpdateBossFamilyTimes {};

/// The awards that the boss family's bosses dropped for the player have changed.
struct UpdateAllKillBossAward {};

/// The followed bosses have changed.
struct UpdateBossFamilyFollow {};

/// The red point of the kill awards' button has changed.
struct UpdateViewDropRedPoint {};

/// The boss family activity has begun: its button's dot may show again.
struct DestinyBossFamilyIconRed {};

}  // namespace Event
