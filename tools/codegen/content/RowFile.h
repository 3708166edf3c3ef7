// A JSON file that holds a list of rows.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "codegen/schema/Support.h"

namespace codegen {

using Json = nlohmann::json;

struct RowFile {
    std::string path;
    Json rows = Json::array();

    /// Names the file and the row, counted from 1.
    std::string placeOf(std::size_t index) const { return fmt::format("{}: row {}", path, index + 1); }
};

/// A file that is no list of records is a fault, and has no rows. Comments are allowed.
RowFile readRowFile(const std::string& path, Faults& faults);

}  // namespace codegen
