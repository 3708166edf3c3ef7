// What the arenas' award tables promise their readers: the row counts the windows walk, bands whose first rank is
// not past their last, level bands in ascending order, and awards of items that exist.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "codegen/content/DungeonRules.h"

namespace codegen {

/// The tables that the checks read (`item_data` among them, for the award's items).
bool isArenaTable(std::string_view table);
/// Run once all rows are read. `tables` holds every declared table of `isArenaTable`, with or without rows.
void checkArenaTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults);

}  // namespace codegen
