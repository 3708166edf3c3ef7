// The server's own data (prices, prizes, schedules), kept as JSON in data/ beside its program rather than in the
// client's tables.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace dev {

/// The parsed file `name` of data/. A missing or broken file is a fault of the rig, which cannot start without it:
/// it throws, naming the file.
nlohmann::json readDataFile(std::string_view name);

/// The text of a file as one whole JSON value. Anything else (content after a NUL byte, a number too large for any
/// type) throws, naming the file and what is wrong with it.
nlohmann::json parseDataText(std::string_view fileName, std::string_view text);

}  // namespace dev
