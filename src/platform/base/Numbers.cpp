/*
 * Converts between numbers and text, reporting bad input as an empty optional.
 */
#include "platform/base/Numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/Guard.h"

namespace {

// Trims blanks, then demands that from_chars consume all the rest: " 7\n" gives 7, while "7x" and
// an out-of-range value give nothing.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    // from_chars refuses a leading plus, so one is dropped; "+-7" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void throwDivisionByZero() {
    fail("division by zero");
}

std::string numberText(double value) {
    // Negative zero equals 0 and would otherwise print as "-0". 0.1 + 0.2 prints as "0.3".
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}
