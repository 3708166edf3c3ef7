// What the extraterritorial field reports.
#pragma once

#include <optional>
#include <vector>

#include "protocol/ProtocolType.h"

namespace Event {

struct UpdateExtraterritorialWarSpecialMonsterPosition {};
struct ShowExtraterritorialWarPoisonCircle {};
struct RemoveExtraterritorialWarPoisonCircle {};

struct UpdateExtraterritorialDupRedDot {};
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
