#include "devserver/server/DataFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Process.h"

namespace dev {

nlohmann::json readDataFile(std::string_view name) {
    const auto file = readFile(fmt::format("{}../devserver/data/{}", programFolder(), name));
    ensure(file.has_value(), fmt::format("the data file {} is missing", name));
    try {
        return nlohmann::json::parse(*file);
    } catch (const nlohmann::json::parse_error& error) {
        fail(fmt::format("the data file {} is not JSON: {}", name, error.what()));
    }
}

}  // namespace dev
