// What the dungeon tables promise one another: first waves with monsters, stage chains that end, stage numbers in
// their places and whole lobby pages, stage rows of the right kind of dungeon, and missions on dungeon maps.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codegen/content/RowFile.h"
#include "codegen/schema/Support.h"

namespace codegen {

/// A table's rows with the place of each.
using PlacedRows = std::vector<std::pair<Json, std::string>>;

/// The rows of a table, or none.
const PlacedRows& rowsOf(const std::map<std::string, PlacedRows, std::less<>>& tables, std::string_view name);
/// An integer field, 0 when missing or of another type.
int intOf(const Json& row, const char* field);

/// The tables that the checks read.
bool isDungeonTable(std::string_view table);
/// Run once all rows are read.
void checkDungeonTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults);

}  // namespace codegen
