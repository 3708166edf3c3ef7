// What the territory war's tables promise their readers: territories numbered without gaps with the ownerless one
// last and one award row each, four gifts, score stages that rise, and tank keys made of type and level.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "codegen/content/DungeonRules.h"

namespace codegen {

/// The tables that the checks read.
bool isTerritoryTable(std::string_view table);
/// Run once all rows are read.
void checkTerritoryTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults);

}  // namespace codegen
