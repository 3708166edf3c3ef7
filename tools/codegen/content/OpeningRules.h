// What the first-seven-days tables promise their pages: a row for every open day, five targets a day, and levy
// stages whose own two awards stand at their places in the stage's list.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "codegen/content/DungeonRules.h"

namespace codegen {

/// The tables that the checks read.
bool isOpeningTable(std::string_view table);
/// Run once all rows are read.
void checkOpeningTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults);

}  // namespace codegen
