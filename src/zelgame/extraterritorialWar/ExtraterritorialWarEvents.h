// What the extraterritorial field reports.
#pragma once

#include <optional>
#include <vector>

#include "protocol/ProtocolType.h"

namespace Event {

struct UpdateExtraterritorialWarSpecialMonsterPosition {};
struct ShowExtraterritorialWarPoisonCircle {};
struct RemoveExtraterritorialWarPoisonCircle {};

/// A field dungeon's red dot may have changed.
struct UpdateExtraterritorialDupRedDot {
    int dupId = 0;
};
/// The boss-refresh reminder was switched off.
struct UpdateBossRefreshRemind {};
struct UpdateExtraterritorialBossMainView {};
/// A boss's opening changed; its row's position, none for a dungeon without a row.
struct UpdateExtraterritorialBossData {
    std::optional<int> position;
};
struct UpdateExtraterritorialMonsterData {};
struct UpdateExtraterritorialTaskActiveVal {};
/// Today's drops in the field, as the server lists them.
struct ExtraterritorialDropAward {
    std::vector<RewardRecord> drops;
};
/// A boss dungeon's entry deadline changed; its row's position, none for a dungeon without a row.
struct UpdateExtraterritorialBossLimitTime {
    std::optional<int> position;
};
struct UpdateExtraterritorialWarRedDot {};
}  // namespace Event
