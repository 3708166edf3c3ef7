// What some tables promise beyond their schema: entries that readers take by position.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codegen/content/RowFile.h"
#include "codegen/schema/Support.h"

namespace codegen {

/// Checks a row of a table that has such a rule; others pass.
void checkRowLayout(std::string_view table, const Json& row, std::size_t position, const std::string& place,
                    Faults& faults);
/// After all rows: what rows promise together, such as bands that do not overlap.
void checkTableLayout(std::string_view table, const std::vector<std::pair<Json, std::string>>& rows, Faults& faults);
bool hasLayoutRules(std::string_view table);

}  // namespace codegen
