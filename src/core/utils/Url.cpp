/*
 * Encodes and decodes form text byte by byte, and joins encoded pairs into form bodies and query
 * strings.
 */
#include "core/utils/Url.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>

namespace Url {
namespace {

constexpr std::size_t ESCAPE_SIZE = 3;

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < ESCAPE_SIZE || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + ESCAPE_SIZE;
    // Both characters after the percent sign must be hex digits. In "%4G" the parse stops early,
    // so no escape is reported and urlDecode keeps the percent sign as plain text.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Adds the carriage return ahead of the line feed's own escape below. A text that already
        // holds "\r\n" becomes "%0D%0D%0A".
        if (c == '\n') encoded += "%0D";
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        const char c = escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? ESCAPE_SIZE : 1);
        // Takes back the one carriage return that urlEncode added, so both "\n" and "\r\n" survive
        // a round trip.
        if (c == '\n' && decoded.ends_with('\r')) decoded.pop_back();
        decoded += c;
    }
    return decoded;
}

// Pairs keep their order and repeated keys stay. An encoded value can itself be a value in another
// call, as WebUtil::makeUrlData does.
std::string makeData(const Params& params) {
    std::string data;
    for (const auto& [key, value] : params) {
        data += fmt::format("{}{}={}", data.empty() ? "" : "&", urlEncode(key), urlEncode(value));
    }
    return data;
}

// The question mark is written even when there are no parameters.
std::string makeURL(std::string_view base, const Params& params) {
    return fmt::format("{}?{}", base, makeData(params));
}

}  // namespace Url
