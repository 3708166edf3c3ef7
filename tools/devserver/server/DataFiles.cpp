/*
 * Reads JSON data files and reports a missing or malformed one by name.
 */
#include "devserver/server/DataFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/JsonInput.h"
#include "platform/base/Process.h"

namespace dev {

nlohmann::json readDataFile(std::string_view name) {
    // The path is relative to the program, not to the working directory; programFolder() has to
    // end with a separator.
    const auto file = readFile(fmt::format("{}../devserver/data/{}", programFolder(), name));
    ensure(file.has_value(), fmt::format("the data file {} is missing", name));
    return parseDataText(name, *file);
}

nlohmann::json parseDataText(std::string_view fileName, std::string_view text) {
    try {
        return parseWholeJson(text);
    } catch (const nlohmann::json::exception& error) {
        // Rethrown because the parser's own message does not say which file it was reading.
        fail(fmt::format("{} is not JSON: {}", fileName, error.what()));
    }
}

}  // namespace dev
