/*
 * Refuses text with a NUL byte before nlohmann's parser sees it, using the exception type of a
 * syntax error.
 */
#include "platform/base/JsonInput.h"

#include <nlohmann/json.hpp>

bool holdsNulByte(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

nlohmann::json parseWholeJson(std::string_view text) {
    constexpr int UNEXPECTED_TOKEN = 101;
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        // Positions count from 1: a NUL at index 4 is reported as byte 5.
        throw nlohmann::json::parse_error::create(UNEXPECTED_TOKEN, nul + 1, "a NUL byte in the text", nullptr);
    }
    return nlohmann::json::parse(text);
}
