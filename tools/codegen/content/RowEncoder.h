// Checks one JSON row against its schema and encodes it.
#pragma once

#include <string>
#include <vector>

#include "codegen/content/RowFile.h"
#include "codegen/schema/SchemaSet.h"

namespace codegen {

/// A value that must be a key of another table.
struct Reference {
    std::string place;
    std::string table;
    Json key;
};

/// A field that is left out is 0 or empty. Reports what does not fit, and adds the row's foreign keys to `references`.
std::string encodeRow(const pb::Descriptor& form, const Json& row, const std::string& place, Faults& faults,
                      std::vector<Reference>& references);

}  // namespace codegen
