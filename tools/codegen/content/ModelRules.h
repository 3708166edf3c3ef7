// What the model, effect and fire point tables promise their readers: each drawn direction of an action or of a
// directed effect as a first and a last frame, eight fire points of two numbers, and resource packs that the pack list
// names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "codegen/content/DungeonRules.h"

namespace codegen {

/// The tables that the checks read.
bool isModelTable(std::string_view table);
/// Run once all rows are read.
void checkModelTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults);

}  // namespace codegen
