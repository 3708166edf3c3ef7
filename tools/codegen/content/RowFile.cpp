/*
 * Parses a file of JSON rows and turns parse errors into faults on its path, so that the caller
 * can go on to the next file.
 */
#include "codegen/content/RowFile.h"

#include <algorithm>

#include "platform/base/Files.h"

namespace codegen {

RowFile readRowFile(const std::string& path, Faults& faults) {
    try {
        Json rows = Json::parse(readFile(path).value_or(""), nullptr, true, true);
        // One element that is no record rejects the whole file; an empty list passes.
        if (rows.is_array() && std::all_of(rows.begin(), rows.end(), [](const Json& row) { return row.is_object(); })) {
            return {path, std::move(rows)};
        }
        faults.add(path, "expected a list of rows, each a record");
    } catch (const Json::exception& error) {
        faults.addLine(path, error.what());
    }
    return {path};
}

}  // namespace codegen
