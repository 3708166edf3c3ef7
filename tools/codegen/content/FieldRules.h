// What the extraterritorial field's tables promise their readers: bosses in the order of their difficulty and their
// dungeons, each with its own ticket, five activity boxes of rising targets, dungeon groups whose difficulties count
// from 1 without gaps, and an entrance point for every dungeon of the dungeon window.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "codegen/content/DungeonRules.h"

namespace codegen {

/// The tables that the checks read.
bool isFieldTable(std::string_view table);
/// Run once all rows are read.
void checkFieldTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults);

}  // namespace codegen
