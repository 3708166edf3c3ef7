// Reading the limit dungeon's stage tables: the server names which of the two its activity uses, and no other.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Ptr.h"

struct DupLimitConfigRow;
struct DupLimitAward;

namespace ConfigManager {
/// A stage's row in the named table; empty, and logged, for a name that is not a limit stage table.
Ptr<const DupLimitConfigRow> getDupLimitCfg(std::string_view tableName, int dupId);
}  // namespace ConfigManager

namespace DupLimitTables {
/// The fight power a stage asks for in a cycle; empty without a row or an entry for the cycle.
std::optional<std::int64_t> fightOf(Ptr<const DupLimitConfigRow> row, int cycle);
/// Kind 1: the first-clear awards; kind 2: the sweep awards; of one cycle, in the row's order.
std::vector<DupLimitAward> awardsOf(Ptr<const DupLimitConfigRow> row, int cycle, int kind);
}  // namespace DupLimitTables
