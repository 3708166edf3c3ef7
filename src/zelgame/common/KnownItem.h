// Item template ids that the server writes as text: read as numbers, and only when the template exists.
#pragma once

#include <optional>
#include <string_view>

/// Empty, and logged, for a text that is no number or a template without a row; `where` names the record.
std::optional<int> knownItemTid(std::string_view text, std::string_view where);
