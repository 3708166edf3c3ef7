/*
 * Keeps the attributes as text and converts them each time they are asked for. The free functions
 * split and parse; the accessors build on them and on one another, so that numbers feeds number,
 * and a read passes its target on as the fallback. A number that cannot be parsed gives the
 * fallback instead of an error.
 */
#include "platform/ui/format/Attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zel {

// The words are views into the text, which must outlive them. A run of separators gives no empty
// words.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<std::vector<float>> parseNumbers(std::string_view text) {
    constexpr double LARGEST = 1e9;
    std::vector<float> values;
    for (const auto word : splitWords(text)) {
        const auto value = parseNumber(word);
        // The negated comparison also turns down NaN, for which every ordering test is false.
        if (!value || !(std::abs(*value) <= LARGEST)) return std::nullopt;
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

std::optional<std::uint32_t> parseRgba(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Six digits mean opaque: "#ff8000" is read as 0xff8000 and becomes 0xff8000ff.
    return hasAlpha ? value : value << 8 | 0xff;
}

void Attributes::set(std::string_view name, std::string value) {
    // "100 50" gives width 100 and height 50; "100" gives 100 for both, its one word being first
    // and last. A blank size changes nothing.
    if (name != "size") {
        _values.insert_or_assign(std::string(name), std::move(value));
    } else if (const auto words = splitWords(value); !words.empty()) {
        set("width", std::string(words.front()));
        set("height", std::string(words.back()));
    }
}

std::string Attributes::text(std::string_view name, std::string_view fallback) const {
    const auto value = findIn(_values, name);
    return value ? *value : std::string(fallback);
}

std::vector<float> Attributes::numbers(std::string_view name) const {
    const auto value = findIn(_values, name);
    return value ? parseNumbers(*value).value_or(std::vector<float>()) : std::vector<float>();
}

float Attributes::number(std::string_view name, float fallback) const {
    const auto values = numbers(name);
    return values.empty() ? fallback : values.front();
}

int Attributes::integer(std::string_view name, int fallback) const {
    return toInt(static_cast<double>(parseInteger(text(name)).value_or(fallback)));
}

bool Attributes::flag(std::string_view name, bool fallback) const {
    // Any value other than exactly "true", such as "True" or "1", is false. The fallback is for
    // absence alone.
    return has(name) ? text(name) == "true" : fallback;
}

bool Attributes::read(std::string_view name, std::string& target) const {
    target = text(name, target);
    return has(name);
}

bool Attributes::read(std::string_view name, float& target) const {
    // A value that is no number leaves the target alone, yet the result is still true.
    target = number(name, target);
    return has(name);
}

bool Attributes::read(std::string_view name, std::optional<float>& target) const {
    // No fallback is passed here, so a value that is no number sets the target to 0.
    if (has(name)) target = number(name);
    return has(name);
}

bool Attributes::read(std::string_view name, int& target) const {
    target = integer(name, target);
    return has(name);
}

bool Attributes::read(std::string_view name, bool& target) const {
    target = flag(name, target);
    return has(name);
}

std::optional<int> Attributes::choiceIndex(std::string_view name, std::string_view choices) const {
    if (!has(name)) return std::nullopt;
    const auto words = splitWords(choices, "|");
    const auto found = std::find(words.begin(), words.end(), text(name));
    // An unlisted word gives the same result as an absent attribute, so readChoice keeps its
    // target.
    if (found == words.end()) return std::nullopt;
    return static_cast<int>(found - words.begin());
}

}  // namespace zel
