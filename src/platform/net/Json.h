#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading JSON that comes from outside: no call throws, whatever the shape of the value.
// Sources that walk or build values include <nlohmann/json.hpp> themselves.
namespace ZV {

using Json = nlohmann::json;

/// Null for a text that is no single JSON value, content after it included, or is nested too deeply.
Json parseJson(std::string_view text);

/// Compact JSON text; broken UTF-8 is replaced.
std::string jsonText(const Json& value);

/// A whole number is written without a decimal point.
Json jsonNumber(double number);

/// The member of an object; null when it is missing or `object` is no object.
const Json& member(const Json& object, std::string_view key);

/// An object, or the empty list that many encoders write for an empty one.
bool isMap(const Json& value);

std::optional<std::string> asText(const Json& value);

/// A number, or a text that reads as one.
std::optional<double> asNumber(const Json& value);

/// As asNumber, with the fraction cut off.
std::optional<std::int64_t> asInt64(const Json& value);
std::optional<int> asInt(const Json& value);

/// A text as it is, a number or truth value written out; nothing for null, lists and objects.
std::optional<std::string> scalarText(const Json& value);

}  // namespace ZV
