// JSON read from files, preferences and answers is taken whole, by its length.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// The JSON reader takes a NUL byte for the end of its input, so a value followed by one and by anything at all would
/// pass for the whole text. No JSON text holds a NUL byte, so one means the text is to be refused.
bool holdsNulByte(std::string_view text);

/// The whole text as one JSON value; anything else, content after a NUL byte too, throws `nlohmann::json::parse_error`.
nlohmann::json parseWholeJson(std::string_view text);
