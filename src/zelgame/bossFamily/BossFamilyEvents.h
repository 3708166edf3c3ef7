// What the boss family maps report.
#pragma once

namespace Event {

struct UpdateBossFamilyBossOwnerList {};
struct UpdateBossFamilyBoss {
    /// The template of one that has just come back to life; 0 for none.
    int reliveBossID = 0;
};

}  // namespace Event
