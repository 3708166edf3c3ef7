/*
 * Parses and prints JSON and reads scalars leniently. Unacceptable input gives null and an
 * unsuitable value gives an empty optional, so callers need not catch parse errors.
 */
#include "platform/net/Json.h"

#include <nlohmann/json.hpp>

#include "platform/base/JsonInput.h"
#include "platform/base/Numbers.h"

namespace ZV {
namespace {

// Copying and printing a value recurse, so the depth of outside input must be bounded.
constexpr int MAX_JSON_DEPTH = 64;

}  // namespace

Json parseJson(std::string_view text) {
    if (holdsNulByte(text)) return {};
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // The flag stays set: returning false merely discards the part that is too deep, while the
        // whole text is to be refused.
        tooDeep = tooDeep || depth > MAX_JSON_DEPTH;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    return tooDeep || value.is_discarded() ? Json() : value;
}

std::string jsonText(const Json& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json jsonNumber(double number) {
    const auto whole = toInt<std::int64_t>(number);
    // A number that survives the round trip is stored as an integer, so 3.0 prints as 3, while 2.5
    // stays a double.
    return static_cast<double>(whole) == number ? Json(whole) : Json(number);
}

const Json& member(const Json& object, std::string_view key) {
    // Static, so the returned reference outlives the call. A missing key and a stored null look
    // the same to the caller.
    static const Json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

bool isMap(const Json& value) {
    // An empty array passes as a map without members.
    return value.is_object() || (value.is_array() && value.empty());
}

std::optional<std::string> asText(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> asNumber(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    // A number written as a string is accepted too, so "12" reads like 12.
    return parseNumber(asText(value).value_or(""));
}

std::optional<std::int64_t> asInt64(const Json& value) {
    const auto number = asNumber(value);
    return number ? std::optional(toInt<std::int64_t>(*number)) : std::nullopt;
}

std::optional<int> asInt(const Json& value) {
    const auto number = asNumber(value);
    return number ? std::optional(toInt(*number)) : std::nullopt;
}

std::optional<std::string> scalarText(const Json& value) {
    if (value.is_number_float()) {
        return numberText(value.get<double>());
    }
    // Strings go through asText because dump would add quotes. Null, arrays and objects give
    // nothing.
    return value.is_number() || value.is_boolean() ? value.dump() : asText(value);
}

}  // namespace ZV
