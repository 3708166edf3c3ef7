// What the extraterritorial field reports.
#pragma once

#include <optional>

namespace Event {

struct UpdateExtraterritorialWarSpecialMonsterPosition {};
struct ShowExtraterritorialWarPoisonCircle {};
struct RemoveExtraterritorialWarPoisonCircle {};

struct UpdateExtraterritorialDupRedDot {};
/// A boss dungeon's entry deadline changed; its row's position, none for a dungeon without a row.
struct UpdateExtraterritorialBossLimitTime {
    std::optional<int> position;
};
struct UpdateExtraterritorialWarRedDot {};
}  // namespace Event
