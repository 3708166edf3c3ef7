/*
 * Reads a colour out of free text and wraps texts in font markup. parseStr runs two readers over
 * the text, each of which only looks at the very start of what it is given, so the search for a
 * position lies in parseStr alone.
 */
#include "core/utils/Color.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "platform/base/Guard.h"

namespace Color {
namespace {

std::optional<engine::Color> hexColorAtStart(std::string_view text) {
    constexpr std::size_t DIGITS = 6;
    // The size check guarantees six characters after the '#', which from_chars may then read.
    if (!text.starts_with('#') || text.size() <= DIGITS) return std::nullopt;
    const char* const end = text.data() + 1 + DIGITS;
    std::uint32_t value = 0;
    // Stopping early means a character that is no hex digit, so "#12g456" is refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return engine::Color::hex(value);
}

std::optional<engine::Color> decimalColorAtStart(std::string_view text) {
    std::array<int, 3> channels{};
    for (int& channel : channels) {
        // The digit test also keeps out a minus sign, which from_chars would accept for an int.
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), channel).ptr - text.data());
        // Nothing is required after the third number: "1,2,3,4" gives 1, 2, 3.
        if (&channel == &channels.back()) break;
        if (!text.starts_with(',')) return std::nullopt;
        text.remove_prefix(1);
    }
    return engine::Color::rgb(channels[0], channels[1], channels[2]);
}

std::string inColor(std::string_view color, std::string_view text) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

}  // namespace

engine::Color parseStr(std::string_view text) {
    // The hex reader tries every position before the decimal one starts, so "1,2,3 #ff0000" gives
    // the hex colour.
    for (const auto colorAtStart : {hexColorAtStart, decimalColorAtStart}) {
        for (std::size_t start = 0; start < text.size(); ++start) {
            if (const auto color = colorAtStart(text.substr(start))) return *color;
        }
    }
    fail(fmt::format("parse color str fail: {}", text));
}

std::string getGreenTxt(std::string_view text) {
    return inColor("#00ff00", text);
}
std::string getBlueTxt(std::string_view text) {
    return inColor("#5eabb2", text);
}
std::string getGrayTxt(std::string_view text) {
    return inColor("#969696", text);
}
std::string getRedTxt(std::string_view text) {
    return inColor("#e56c5b", text);
}
std::string getWhiteTxt(std::string_view text) {
    return inColor("#ffffff", text);
}
std::string getPurpleTxt(std::string_view text) {
    return inColor("#dc3dff", text);
}
std::string getOrangeTxt(std::string_view text) {
    return inColor("#ff4b34", text);
}

}  // namespace Color
